// validate.js FILE...: runs the Khronos glTF validator on each file and prints every message it gives as
// "FILE: SEVERITY CODE POINTER: MESSAGE"; exits 1 when any file gives a message of any severity.
const fs = require('fs');
const validator = require('gltf-validator');

const severities = ['error', 'warning', 'info', 'hint'];

async function validate(file) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), { uri: file, maxIssues: 0 });
    for (const message of report.issues.messages) {
        console.log(`${file}: ${severities[message.severity]} ${message.code} ${message.pointer || ''}: ${message.message}`);
    }
    const { numErrors, numWarnings, numInfos, numHints } = report.issues;
    return numErrors + numWarnings + numInfos + numHints;
}

(async () => {
    let messages = 0;
    for (const file of process.argv.slice(2)) {
        messages += await validate(file);
    }
    process.exit(messages === 0 ? 0 : 1);
})().catch((error) => {
    console.log(`the validator failed: ${error}`);
    process.exit(1);
});
