#version 100
uniform mat4 projectionMatrix;
uniform mat4 viewMatrix;
uniform mat4 modelMatrix;
const int kMaxBones = 1;
uniform mat4 bonesMatrices[kMaxBones];
attribute vec2 bone0info;
attribute vec2 bone1info;
attribute vec2 bone2info;
attribute vec2 bone3info;
attribute vec4 vertex;
attribute vec2 uvIn;
varying vec2 uvOut;
void main() {
int bone0Index = int(bone0info.x);
float bone0weight = bone0info.y;
mat4 bone0matrix = bonesMatrices[bone0Index];
int bone1Index = int(bone1info.x);
float bone1weight = bone1info.y;
mat4 bone1matrix = bonesMatrices[bone1Index];
int bone2Index = int(bone2info.x);
float bone2weight = bone2info.y;
mat4 bone2matrix = bonesMatrices[bone2Index];
int bone3Index = int(bone3info.x);
float bone3weight = bone3info.y;
mat4 bone3matrix = bonesMatrices[bone3Index];
vec4 animatedVertex =  bone0matrix * vertex * bone0weight +bone1matrix * vertex * bone1weight +bone2matrix * vertex * bone2weight +bone3matrix * vertex * bone3weight;
   gl_Position = projectionMatrix * viewMatrix * modelMatrix * animatedVertex;
   uvOut = uvIn;
}
