// Shared by the command pages: calls a host command and settles to {ok: result} or {error: text}.
window.invokeOutcome = (command, args) => window.lksHost.core.invoke(command, args).then(
  (value) => ({ ok: value }), (error) => ({ error: error instanceof Error ? error.message : error }));
