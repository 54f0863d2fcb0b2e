// Shared by the test pages: sends results to the test host, which prints them and, on `done`, exits.
window.report = (name, value, done = false) =>
  window.lksHost.core.invoke('report', { name, value: JSON.stringify(value), done });
