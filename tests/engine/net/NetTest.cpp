/*
 * Sends requests from the engine's Net module to a loopback server and checks the answer, the
 * error kind and the moment at which a result becomes visible. A request goes out with get, and
 * its result shows up at the start of a later world frame, so the tests keep running frames until
 * it is done. Two kinds of failure are kept apart: an HTTP error is an answer with a bad status, a
 * network error means no usable answer and status 0. Address parsing is tested by itself, without
 * a server.
 */
#include "engine/net/Net.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/LoopbackServer.h"
#include "support/NetWait.h"
#include "support/TempDir.h"

namespace {

class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handlers are registered before start(), so that none is missing when the first request
    // arrives.
    server.http().Get("/ok", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("hello " + req.get_param_value("q"), "text/plain");
    });
    server.http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no", "text/plain");
    });
    server.http().Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.http().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "http://127.0.0.1/elsewhere");
    });
    server.http().Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");
    });
    server.http().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the answer back for longer than the 0.3 s limit of the time-out case, and keeps the
      // request open for the abort test.
      server.hold(10);
      res.set_content("late", "text/plain");
    });
    server.start();
  }
  std::string url(const std::string& path) { return "http://" + server.host() + path; }

  engine::World world;
  LoopbackServer server;
};

TEST_F(NetTest, AnswersArriveAtAFrameStartWithStatusBodyAndErrors) {
  engine::Net& net = world.module<engine::Net>();
  struct Case {
    std::string path;
    int status;
    // True for 404 and 500 but not for 302: a redirect is an ordinary answer that is not followed,
    // and its target is handed to the caller through location().
    bool httpError;
    std::string text;
    std::string location;
  };
  const Case cases[] = {
      {"/ok?q=there", 200, false, "hello there", ""},
      {"/missing", 404, true, "no", ""},
      {"/broken", 500, true, "", ""},
      {"/moved", 302, false, "", "http://127.0.0.1/elsewhere"},
  };
  for (const Case& c : cases) {
    auto request = net.get(url(c.path), {5});
    // Holds however fast the server is, because no frame has run since get().
    EXPECT_FALSE(request->isDone()) << "published only at a frame start: " << c.path;
    ASSERT_TRUE(waitForAnswer(world, request)) << c.path;
    EXPECT_FALSE(request->isNetworkError()) << c.path;
    EXPECT_EQ(request->status(), c.status) << c.path;
    EXPECT_EQ(request->isHttpError(), c.httpError) << c.path;
    EXPECT_EQ(request->text(), c.text) << c.path;
    EXPECT_EQ(request->location(), c.location) << c.path;
  }
  // Each request was waited for in turn, so none may still be counted.
  EXPECT_EQ(net.pending(), 0u);
}

TEST_F(NetTest, FailuresWithoutAnAnswerAreNetworkErrors) {
  engine::Net& net = world.module<engine::Net>();
  struct Case {
    std::string url;
    engine::HttpOptions options;
    std::string error;
  };
  // The options are the time limit in seconds, then the largest body accepted: 5000 bytes against
  // a limit of 1000 fail as a whole, and no part of the text is kept. Malformed addresses report
  // through the request like the other failures.
  const Case cases[] = {
      {url("/slow"), {0.3}, "time-out"},
      {url("/big"), {5, 1000}, "answer too large"},
      {"ftp://127.0.0.1/x", {5}, "malformed address"},
      {"http://127.0.0.1:1/", {5}, ""},  // refused
      {"http://user@127.0.0.1/", {5}, "malformed address"},
  };
  for (const Case& c : cases) {
    auto request = net.get(c.url, c.options);
    ASSERT_TRUE(waitForAnswer(world, request)) << c.url;
    EXPECT_TRUE(request->isNetworkError()) << c.url;
    EXPECT_EQ(request->status(), 0) << c.url;
    EXPECT_TRUE(request->text().empty()) << c.url;
    EXPECT_FALSE(request->error().empty()) << c.url;
    // The wording for a refused connection is left open; what matters is that it fails by itself
    // before the time limit.
    if (!c.error.empty()) {
      EXPECT_EQ(request->error(), c.error) << c.url;
    } else {
      EXPECT_NE(request->error(), "time-out") << c.url << ": the failure itself answers, not the 5 s time-out";
    }
  }
}

TEST_F(NetTest, AbortEndsARequestAtTheNextFrame) {
  engine::Net& net = world.module<engine::Net>();
  auto request = net.get(url("/slow"));
  world.frame(1.0f / 60);
  EXPECT_FALSE(request->isDone());
  // Only asks for the end; the request counts as done once the next frame has run.
  request->abort();
  world.frame(1.0f / 60);
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->isNetworkError());
  EXPECT_EQ(request->error(), "aborted");
}

TEST(NetTlsTest, HttpsChecksTheCertificateAgainstTheTrustedOnes) {
  TestCertificate cert;
  testing_support::TempDir dir;
  // The server's own certificate doubles as the file of trusted authorities, which is what lets
  // the first request succeed.
  testing_support::writeBytes(dir.file("ca.pem"), cert.pem());
  LoopbackServer server(cert);
  server.http().Get("/key", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("secret", "text/plain");
  });
  server.start();
  const std::string address = "https://" + server.host() + "/key";

  engine::World world;
  engine::Net& net = world.module<engine::Net>();
  // Set before get(), so that the request is checked against this file.
  net.setCaFile(dir.file("ca.pem"));
  auto trusted = net.get(address, {5});
  ASSERT_TRUE(waitForAnswer(world, trusted));
  EXPECT_EQ(trusted->status(), 200) << trusted->error();
  EXPECT_EQ(trusted->text(), "secret");

  // The system's authorities do not know the throw-away certificate.
  net.setCaFile("");
  auto untrusted = net.get(address, {5});
  ASSERT_TRUE(waitForAnswer(world, untrusted));
  EXPECT_TRUE(untrusted->isNetworkError());
  EXPECT_TRUE(untrusted->text().empty());

  // Plain http to a TLS port gets no answer either.
  auto plain = net.get("http://" + server.host() + "/key", {2});
  ASSERT_TRUE(waitForAnswer(world, plain));
  // Just the status is pinned, since the server may drop the connection or let the 2 s limit run
  // out.
  EXPECT_NE(plain->status(), 200);
}

TEST(HttpAddressTest, ParsesHttpAndHttpsOnly) {
  struct Case {
    std::string url;
    bool ok;
    bool https;
    std::string host;
    int port;
    std::string target;
  };
  // A missing port becomes 80 for http, a missing path becomes "/", also in front of a query, and
  // a fragment is cut off. Refused are other schemes, a scheme in capitals, an empty host, a port
  // above 65535 and a host with characters such as ";" or a space.
  const Case cases[] = {
      {"http://a.example/x?y=1&z=2", true, false, "a.example", 80, "/x?y=1&z=2"},
      {"https://127.0.0.1:8443", true, true, "127.0.0.1", 8443, "/"},
      {"http://h:80?q", true, false, "h", 80, "/?q"},
      {"http://h/#frag", true, false, "h", 80, "/"},
      {"javascript:alert(1)", false, false, "", 0, ""},
      {"http://", false, false, "", 0, ""},
      {"http://h:99999/", false, false, "", 0, ""},
      {"http://h;rm -rf/", false, false, "", 0, ""},
      {"HTTP://h/", false, false, "", 0, ""},
  };
  for (const Case& c : cases) {
    const engine::HttpAddress a = engine::HttpAddress::parse(c.url);
    EXPECT_EQ(a.ok, c.ok) << c.url;
    // The remaining fields carry no meaning after a failed parse, so they are not compared.
    if (!c.ok) continue;
    EXPECT_EQ(a.https, c.https) << c.url;
    EXPECT_EQ(a.host, c.host) << c.url;
    EXPECT_EQ(a.port, c.port) << c.url;
    EXPECT_EQ(a.target, c.target) << c.url;
  }
}

}  // namespace
