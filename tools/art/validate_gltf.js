// Runs the glTF validator over every GLB named on the command line or found under a folder named
// there: prints each error and warning with its file, and exits 1 when any file has an error, 77
// (a skip to ctest) when the validator is not installed. NODE_PATH points at the folder scripts/art
// installed it into.
"use strict";
const fs = require("fs");
const path = require("path");

let validator;
try {
    validator = require("gltf-validator");
} catch (error) {
    console.error("gltf-validator is not installed: run scripts/art");
    process.exit(77);
}

function models(entry) {
    if (!fs.statSync(entry).isDirectory()) return [entry];
    return fs.readdirSync(entry).sort().flatMap((name) => {
        const child = path.join(entry, name);
        return fs.statSync(child).isDirectory() ? models(child) : name.endsWith(".glb") ? [child] : [];
    });
}

async function check(file) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), { uri: file });
    for (const issue of report.issues.messages.filter((m) => m.severity <= 1))
        console.log(`${file}: ${issue.severity === 0 ? "error" : "warning"} ${issue.code} at ${issue.pointer || "-"}: ${issue.message}`);
    return report.issues.numErrors;
}

(async () => {
    const files = process.argv.slice(2).flatMap(models);
    let failed = 0;
    for (const file of files) {
        try {
            if (await check(file) > 0) failed++;
        } catch (error) {
            console.log(`${file}: error ${error}`);
            failed++;
        }
    }
    console.log(`${files.length} models checked, ${failed} with errors`);
    process.exit(failed ? 1 : 0);
})();
