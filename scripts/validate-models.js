// Runs the Khronos glTF validator over the models named on the command line; fails when any has an error.
// Warnings are shown too. Infos (such as a texture whose sides are not powers of two) are only counted.
const validator = require('gltf-validator');
const fs = require('fs');
const path = require('path');

async function main(files) {
    let failed = 0;
    const totals = {errors: 0, warnings: 0, infos: 0, hints: 0};
    for (const file of files) {
        const folder = path.dirname(file);
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
            uri: file,
            maxIssues: 0,
            externalResourceFunction: (uri) =>
                fs.promises.readFile(path.resolve(folder, decodeURIComponent(uri))).then((data) => new Uint8Array(data)),
        });
        const issues = report.issues;
        totals.errors += issues.numErrors;
        totals.warnings += issues.numWarnings;
        totals.infos += issues.numInfos;
        totals.hints += issues.numHints;
        for (const message of issues.messages.filter((message) => message.severity <= 1))
            console.log(`${file}: ${message.code} ${message.pointer || ''} ${message.message}`);
        failed += issues.numErrors > 0;
    }
    console.log(`${files.length} models, ${failed} with errors:`, totals);
    process.exit(failed ? 1 : 0);
}

main(process.argv.slice(2));
