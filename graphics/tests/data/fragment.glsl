#version 100
precision mediump int;
precision mediump float;
precision mediump sampler2D;
precision mediump samplerCube;
varying mediump vec2 uvOut;
uniform sampler2D texture;
uniform float brightness;
void main() {
vec4 color = texture2D(texture, uvOut);
color.r = brightness * color.r;
color.g = brightness * color.g;
color.b = brightness * color.b;
if (color.a < 0.5) {
	discard;
}
   gl_FragColor = color;}
