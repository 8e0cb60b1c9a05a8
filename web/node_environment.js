// A core test under Node.js sees the environment it was started with, as on the desktop.
Module['preRun'] = [function () {
  Object.assign(ENV, process.env);
}];
