/*
 * Drives WebKitWebDriver through its HTTP WebDriver protocol with Boost.Beast. WebDriverProcess
 * picks a free loopback port, starts the driver and polls /status until it answers.
 * WebDriverSession then opens a session that has the driver launch the given binary. Every action
 * goes through requete as one JSON request, which throws on an unreachable driver, a non-200
 * status or an unparsable body. Waiting helpers re-run a page script every 200 ms until it yields
 * an element or true, or until their deadline passes. A session needs its driver process running
 * from construction to destruction.
 */
#include "tests/support/webdriver_session.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/detail/base64.hpp>
#include <boost/beast/http.hpp>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace lks::test {
namespace {

namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;

// WebDriver's key for an element reference in its answers.
constexpr const char* kCleElement = "element-6066-11e4-a52e-4f735466cecf";

// A loopback port that nothing listens on: taken from the system, then released.
std::uint16_t portLibre() {
  boost::asio::io_context contexte;
  // Binding to port 0 makes the system choose a free port.
  tcp::acceptor accepteur(contexte, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
  // The acceptor closes when it goes out of scope, so the port is released before the driver is
  // told to use it.
  return accepteur.local_endpoint().port();
}

// One HTTP exchange with the driver; null when it cannot be reached.
std::optional<std::pair<int, std::string>> echanger(std::uint16_t port, const std::string& methode,
                                                    const std::string& chemin, const std::string& corps) {
  try {
    boost::asio::io_context contexte;
    tcp::socket prise(contexte);
    // Nothing listening makes connect throw system_error, which becomes nullopt; the startup poll
    // relies on this.
    prise.connect(tcp::endpoint(boost::asio::ip::address_v4::loopback(), port));
    // 11 is HTTP/1.1.
    http::request<http::string_body> requete(http::string_to_verb(methode), chemin, 11);
    requete.set(http::field::host, "127.0.0.1");
    requete.set(http::field::content_type, "application/json");
    requete.body() = corps;
    // Sets Content-Length from the body, zero for an empty one.
    requete.prepare_payload();
    http::write(prise, requete);
    boost::beast::flat_buffer tampon;
    http::response_parser<http::string_body> lecteur;
    // Raised so that a large base64 screenshot is not rejected by the parser.
    lecteur.body_limit(64 * 1024 * 1024);  // screenshots
    http::read(prise, tampon, lecteur);
    const auto& reponse = lecteur.get();
    // Every status comes back, not only 200; requete decides what counts as a refusal.
    return std::pair{static_cast<int>(reponse.result_int()), reponse.body()};
  } catch (const boost::system::system_error&) {
    return std::nullopt;
  }
}

}  // namespace

// port_ is declared before process_, so it is set before the command line that uses it is built.
WebDriverProcess::WebDriverProcess(const std::map<std::string, std::string>& env)
    : port_(portLibre()),
      process_({"/usr/bin/WebKitWebDriver", "--port=" + std::to_string(port_), "--host=127.0.0.1"}, env,
               /*readFirstLine=*/false) {
  // Up to 100 tries 100 ms apart, about ten seconds in all.
  for (int essai = 0; essai < 100; ++essai) {
    if (echanger(port_, "GET", "/status", "")) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  throw std::runtime_error("WebKitWebDriver did not answer on port " + std::to_string(port_));
}

WebDriverSession::WebDriverSession(const WebDriverProcess& driver, const std::string& binary,
                                   const std::vector<std::string>& args)
    : port_(driver.port()) {
  // Gives {"capabilities":{"alwaysMatch":{"webkitgtk:browserOptions":{"binary":…,"args":[…]}}}}.
  const nlohmann::json capacites = {
      {"capabilities",
       {{"alwaysMatch", {{"webkitgtk:browserOptions", {{"binary", binary}, {"args", args}}}}}}}};
  id_ = requete("POST", "/session", capacites).at("sessionId").get<std::string>();
}

WebDriverSession::~WebDriverSession() {
  try {
    // A null body is sent as an empty one.
    requete("DELETE", "/session/" + id_, nullptr);
  } catch (const std::exception&) {
    // The program may already be gone; the driver ends it anyway.
  }
}

nlohmann::json WebDriverSession::requete(const std::string& methode, const std::string& chemin,
                                         const nlohmann::json& corps) {
  // A null `corps` means no body, as for GET and DELETE.
  const auto reponse = echanger(port_, methode, chemin, corps.is_null() ? "" : corps.dump());
  if (!reponse) throw std::runtime_error("WebDriver unreachable for " + methode + " " + chemin);
  // With exceptions off, a bad body yields a discarded value instead of throwing.
  const auto json = nlohmann::json::parse(reponse->second, nullptr, false);
  if (reponse->first != 200 || json.is_discarded()) {
    // The body is cut to 500 characters to keep the message short.
    throw std::runtime_error(methode + " " + chemin + ": " + std::to_string(reponse->first) + " " +
                             reponse->second.substr(0, 500));
  }
  // WebDriver wraps each answer in "value", so callers get only what is inside it.
  return json.at("value");
}

std::string WebDriverSession::attendreElement(const std::string& css, const std::string& texte, std::size_t rang,
                                              std::chrono::milliseconds delai) {
  // Keeps only rendered elements (non-empty client rects), then, when `texte` is not empty, those
  // whose trimmed text equals it exactly. Rank 1 picks the second match, and a rank past the end
  // gives undefined, which becomes null.
  const nlohmann::json corps = {
      {"script",
       "return Array.from(document.querySelectorAll(arguments[0])).filter((e) => e.getClientRects().length > 0 && "
       "(arguments[1] === '' || e.textContent.trim() === arguments[1]))[arguments[2]] || null;"},
      {"args", {css, texte, rang}}};
  return attendreElementPar(corps, "no element displayed for " + css, delai);
}

std::string WebDriverSession::attendreElementDe(const std::string& expression, std::chrono::milliseconds delai) {
  // `|| null` turns any falsy result into null, so the poll keeps trying.
  const nlohmann::json corps = {{"script", "return (" + expression + ") || null;"}, {"args", nlohmann::json::array()}};
  return attendreElementPar(corps, "no element for " + expression, delai);
}

std::string WebDriverSession::attendreElementPar(const nlohmann::json& corps, const std::string& echec,
                                                 std::chrono::milliseconds delai) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  while (true) {
    const auto element = requete("POST", "/session/" + id_ + "/execute/sync", corps);
    // A found element comes back as an object keyed by kCleElement; anything else, null included,
    // means try again.
    if (element.is_object() && element.contains(kCleElement)) return element.at(kCleElement).get<std::string>();
    // The deadline is checked after each try, so there is at least one try even with a zero delay.
    if (std::chrono::steady_clock::now() > fin) throw std::runtime_error(echec);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

void WebDriverSession::saisir(const std::string& element, const std::string& texte) {
  // Clearing first makes the typed text replace what the field held.
  requete("POST", "/session/" + id_ + "/element/" + element + "/clear", nlohmann::json::object());
  requete("POST", "/session/" + id_ + "/element/" + element + "/value", {{"text", texte}});
}

void WebDriverSession::cliquer(const std::string& element, std::chrono::milliseconds delai) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  while (true) {
    try {
      requete("POST", "/session/" + id_ + "/element/" + element + "/click", nlohmann::json::object());
      return;
    } catch (const std::runtime_error& refus) {
      // Only an intercepted click is retried; any other refusal is rethrown at once.
      if (std::string_view(refus.what()).find("element click intercepted") == std::string_view::npos) throw;
      if (std::chrono::steady_clock::now() > fin) {
        // Looking up the cover is one more request and can itself throw.
        throw std::runtime_error(std::string(refus.what()) + "; covered by " + recouvrement(element));
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

void WebDriverSession::pointer(double x, double y, bool clic) {
  nlohmann::json gestes = nlohmann::json::array();
  // Coordinates are rounded to whole pixels because WebDriver moves take integers: 10.5 becomes
  // 11.
  gestes.push_back({{"type", "pointerMove"}, {"duration", 0}, {"origin", "viewport"},
                    {"x", static_cast<int>(std::lround(x))}, {"y", static_cast<int>(std::lround(y))}});
  if (clic) {
    // Button 0 is the main (left) button.
    gestes.push_back({{"type", "pointerDown"}, {"button", 0}});
    gestes.push_back({{"type", "pointerUp"}, {"button", 0}});
  }
  const nlohmann::json souris = {
      {"type", "pointer"}, {"id", "souris"}, {"parameters", {{"pointerType", "mouse"}}}, {"actions", gestes}};
  // One mouse source whose steps run in order: the move, then the press and release when asked.
  requete("POST", "/session/" + id_ + "/actions", {{"actions", nlohmann::json::array({souris})}});
}

// The start of the markup of what the page hits at the element's centre.
std::string WebDriverSession::recouvrement(const std::string& element) {
  const nlohmann::json corps = {
      {"script",
       "const r = arguments[0].getBoundingClientRect();"
       "const e = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);"
       "return e ? e.outerHTML.slice(0, 300) : 'nothing';"},
      {"args", {{{kCleElement, element}}}}};
  return requete("POST", "/session/" + id_ + "/execute/sync", corps).get<std::string>();
}

nlohmann::json WebDriverSession::script(const std::string& corps) {
  // `corps` is a function body, so it must hold its own `return` to give back a value.
  return requete("POST", "/session/" + id_ + "/execute/sync", {{"script", corps}, {"args", nlohmann::json::array()}});
}

bool WebDriverSession::attendre(const std::string& condition, std::chrono::milliseconds delai) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  while (std::chrono::steady_clock::now() < fin) {
    // `!!` makes the result a boolean, so only a truthy condition compares equal to true. The
    // clock is checked first, so a zero delay returns false without trying.
    if (script("return !!(" + condition + ");") == true) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

void WebDriverSession::capture(const std::filesystem::path& fichier) {
  const auto base64 = requete("GET", "/session/" + id_ + "/screenshot", nullptr).get<std::string>();
  // decoded_size is an upper bound; the string is cut to the bytes actually written.
  std::string octets(boost::beast::detail::base64::decoded_size(base64.size()), '\0');
  const auto [ecrits, lus] = boost::beast::detail::base64::decode(octets.data(), base64.data(), base64.size());
  octets.resize(ecrits);
  // Written in binary mode so the PNG bytes reach the file unchanged, ready for CaptureImage.
  std::ofstream(fichier, std::ios::binary) << octets;
}

}  // namespace lks::test
