// Runs one of the browser build's test programs under node. Qt links every program as a module
// factory (MODULARIZE), which node would only load: this calls it, with the test's arguments,
// and hands main's exit status back to the test runner.
"use strict";
const path = require("path");
const program = require(path.resolve(process.argv[2]));
program({ arguments: process.argv.slice(3) }).catch((error) => {
  // The program's exit (EXIT_RUNTIME) ends the module with its status.
  if (error && error.name === "ExitStatus") {
    process.exitCode = error.status;
  } else {
    console.error(error);
    process.exitCode = 1;
  }
});
