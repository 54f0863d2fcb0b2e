/*
 * Reads scenario scripts into ScriptSteps and plays them for one client. parseScript cuts the text
 * into lines, strips "#" comments outside quotes and hands each non-blank line to parseStep, which
 * splits off the verb and parses its messages; errors are rethrown with the line number.
 * ScriptRunner keeps an index into a steps vector that it holds by reference, so the vector must
 * outlive it. start and each handled message run the sends that follow, onMessage advances only on
 * a message that matches the current step's code, and finish logs where the script stopped.
 */
#include "devserver/script/script.hpp"

#include <fstream>
#include <sstream>

namespace lks::devserver {
namespace {

// Strips '\r' too, so files with CRLF endings parse; an all-blank line gives an empty view.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The position of the word `keyword` outside quoted texts, or npos.
std::size_t findKeyword(std::string_view text, std::string_view keyword) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash inside quotes skips the next character, so \" does not end the text. The keyword
    // must follow a space and be followed by a space or the end, so in "(1, 2) send (3, 4)" it is
    // found at 7, but "resend" is not matched.
    if (text[i] == '\\' && quoted) {
      ++i;
    } else if (text[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && text.substr(i).starts_with(keyword) && i > 0 && text[i - 1] == ' ' &&
               (i + keyword.size() == text.size() || text[i + keyword.size()] == ' ')) {
      return i;
    }
  }
  return std::string_view::npos;
}

// Uses the same quote tracking, so a '#' inside quoted text is kept.
std::string_view stripComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && quoted) ++i;
    else if (line[i] == '"') quoted = !quoted;
    else if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// The verb is the text up to the first space. For "after (86, 138) send (86, 139) i32 1" the
// awaited message is "(86, 138)", and the reply is parsed from just past the four letters of
// "send".
ScriptStep parseStep(std::string_view line) {
  ScriptStep step;
  step.text = std::string(line);
  const auto space = line.find(' ');
  const std::string_view verb = line.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
  if (verb == "send") {
    step.kind = ScriptStep::Kind::Send;
    step.reply = parseMessage(rest);
  } else if (verb == "expect" || verb == "after") {
    std::string_view awaited = rest;
    if (verb == "after") {
      step.kind = ScriptStep::Kind::After;
      const auto send = findKeyword(rest, "send");
      if (send == std::string_view::npos) throw MessageTextError("\"after\" needs \"send\"");
      awaited = trim(rest.substr(0, send));
      step.reply = parseMessage(rest.substr(send + 4));
    } else {
      step.kind = ScriptStep::Kind::Expect;
    }
    step.awaited = parseMessage(awaited);
    // An awaited message written without fields matches any fields carrying that code.
    step.fieldsGiven = !step.awaited.fields.empty();
  } else {
    throw MessageTextError("unknown step \"" + std::string(verb) + "\"");
  }
  return step;
}

// Compares the code only; onMessage checks the fields separately.
bool matches(const ScriptStep& step, const Message& message) {
  return step.awaited.high == message.high && step.awaited.low == message.low;
}

}  // namespace

// Every line is counted, blank and comment lines too, so the numbers match the file. A last line
// without '\n' ends at text.size(), and start then passes the end and stops the loop.
std::vector<ScriptStep> parseScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    ++lineNumber;
    const std::string_view line = trim(stripComment(text.substr(start, end - start)));
    start = end + 1;
    if (line.empty()) continue;
    try {
      steps.push_back(parseStep(line));
      steps.back().line = lineNumber;
    } catch (const MessageTextError& error) {
      throw MessageTextError("script line " + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  return steps;
}

std::vector<ScriptStep> loadScript(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // A file that cannot be opened leaves the stream failed, and this throws.
  if (!in) throw MessageTextError("cannot read the script \"" + path + "\"");
  return parseScript(text.str());
}

void ScriptRunner::start(ClientContext& client) { runSends(client); }

// Sends each Send step in a row and stops at the first After or Expect, which must wait for the
// client.
void ScriptRunner::runSends(ClientContext& client) {
  while (next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::Send) {
    client.note("script: line " + std::to_string(steps_[next_].line) + ": " + steps_[next_].text);
    client.send(steps_[next_++].reply);
  }
}

void ScriptRunner::onMessage(const Message& message, ClientContext& client) {
  // A message with another code is ignored, so the script keeps waiting without failing.
  if (next_ >= steps_.size() || !matches(steps_[next_], message)) return;
  const ScriptStep& step = steps_[next_];
  const std::string where = "script: line " + std::to_string(step.line) + ": ";
  if (step.fieldsGiven && step.awaited.fields != message.fields) {
    // Mismatched fields make After keep waiting, but Expect logs a failure and still moves on.
    if (step.kind == ScriptStep::Kind::After) return;  // keep waiting for the message it names
    client.note(where + "failed: expected " + formatMessage(step.awaited) + ", got " + formatMessage(message));
  } else {
    client.note(where + (step.kind == ScriptStep::Kind::Expect ? "met: " : "") + step.text);
  }
  ++next_;
  // The After reply goes out before the Send steps after it, keeping the script's order.
  if (step.kind == ScriptStep::Kind::After) client.send(step.reply);
  runSends(client);
}

void ScriptRunner::finish(ClientContext& client) {
  // An empty script logs nothing.
  if (steps_.empty()) return;
  if (next_ >= steps_.size()) {
    client.note("script: done");
  } else {
    client.note("script: stopped at line " + std::to_string(steps_[next_].line) + ": " + steps_[next_].text);
  }
}

}  // namespace lks::devserver
