// The HTTP client against a fake site: headers, redirects, cookies, failures,
// time and size limits, and the GUI thread staying free throughout.
#include <QBuffer>
#include <QNetworkCookieJar>
#include <QSignalSpy>
#include <QTcpSocket>

#include <atomic>
#include <thread>

#include "korvana_version.h"
#include "services/web/http_client.h"
#include "services/web/proxy_choice.h"
#include "tests/services/test_main.h"

using namespace korvana::online;
using namespace korvana::online::test;
using namespace std::chrono_literals;

namespace {

struct Outcome : HttpResult {
    bool finished = false;
    qint64 elapsedMs = 0;
};

// Runs one request to its end and reports what came back.
Outcome run(HttpClient& client, const QUrl& url, qint64 maxBytes, QIODevice* file = nullptr) {
    auto outcome = std::make_shared<Outcome>();
    QElapsedTimer clock;
    clock.start();
    HttpRequest* request = client.get({url, maxBytes, file});
    QObject::connect(request, &HttpRequest::done, request, [=, &clock](const HttpResult& result) {
        static_cast<HttpResult&>(*outcome) = result;
        outcome->finished = true;
        outcome->elapsedMs = clock.elapsed();
    });
    (void)QTest::qWaitFor([&] { return outcome->finished; }, 10000);
    return *outcome;
}

const HttpLimits kShortLimits{2000ms, 800ms};

// A client with a cookie jar of its own, as each of the program's clients has.
struct Client {
    explicit Client(HttpLimits limits = kShortLimits, NameResolver resolver = systemNameResolver())
        : http({&cookies, std::move(resolver), limits}) {}
    operator HttpClient&() { return http; }
    QNetworkCookieJar cookies;
    HttpClient http;
};

}  // namespace

class TestHttpClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replies_data() {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<ErrorKind>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("text") << FakeResponse{200, "1.6.0\n", {}, {}} << ErrorKind::None
                              << QByteArray("1.6.0\n");
        QTest::newRow("empty success")
            << FakeResponse{200, {}, {}, {}} << ErrorKind::None << QByteArray();
        QTest::newRow("8-bit bytes kept")
            << FakeResponse{200, QByteArray("\xff\x00\x80", 3), {}, {}} << ErrorKind::None
            << QByteArray("\xff\x00\x80", 3);
        QTest::newRow("not found")
            << FakeResponse{404, "missing", {}, {}} << ErrorKind::HttpStatus << QByteArray();
        QTest::newRow("server error")
            << FakeResponse{500, "oops", {}, {}} << ErrorKind::HttpStatus << QByteArray();
        QTest::newRow("redirect without target")
            << FakeResponse{302, "", {}, {}} << ErrorKind::HttpStatus << QByteArray();
        QTest::newRow("no content")
            << FakeResponse{204, {}, {}, {}} << ErrorKind::None << QByteArray();
        QTest::newRow("at the limit") << FakeResponse{200, QByteArray(100, 'v'), {}, {}}
                                      << ErrorKind::None << QByteArray(100, 'v');
        QTest::newRow("over the limit") << FakeResponse{200, QByteArray(101, 'v'), {}, {}}
                                        << ErrorKind::TooLarge << QByteArray();
    }
    void replies() {
        QFETCH(FakeResponse, response);
        QFETCH(ErrorKind, kind);
        FakeSite site;
        site.route("/doc", response);
        Client client;
        const Outcome outcome = run(client, QUrl(site.base() + "/doc"), 100);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.errorKind, kind);
        QCOMPARE(outcome.ok, kind == ErrorKind::None);
        QTEST(outcome.body, "body");
        QCOMPARE(outcome.error.isEmpty(), outcome.ok);
        QCOMPARE(outcome.status, response.status);
    }

    void sendsItsHeaders() {
        FakeSite site;
        site.route("/running.php", QByteArray(korvana::kProgramVersion) + "\n");
        Client client;
        QVERIFY(run(client, QUrl(site.base() + "/running.php"), 100).ok);
        QCOMPARE(site.requests().size(), std::size_t(1));
        const FakeRequest& request = site.requests().front();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.headers.value("user-agent"),
                 QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
        QCOMPARE(request.headers.value("accept"), QByteArray("text/html, */*"));
        QVERIFY(!request.headers.contains("authorization"));
        QVERIFY(
            !request.headers.contains("accept-language"));  // would tell the site the user's locale
    }

    void eachHopIsRequestedOnce_data() {
        QTest::addColumn<int>("hops");
        // Ten redirects are the most followed.
        for (int hops : {2, 5, 8, 10, 11}) QTest::addRow("%d redirects", hops) << hops;
    }
    void eachHopIsRequestedOnce() {
        // The site keeps connections alive and drops one as soon as a second
        // request arrives on it: a client that reuses connections would have
        // a request counted that never got its answer.
        QFETCH(int, hops);
        FakeSite site;
        for (int i = 0; i < hops; ++i)
            site.route("/h" + QByteArray::number(i),
                       FakeResponse{302,
                                    {},
                                    {"Location: /h" + QByteArray::number(i + 1)},
                                    FakeResponse::Kind::KeepAliveThenDrop});
        site.route("/h" + QByteArray::number(hops),
                   FakeResponse{200, "end", {}, FakeResponse::Kind::KeepAliveThenDrop});
        // Time is not what this counts: ten hops on a loaded machine under
        // the sanitizers may take longer than the short limits allow.
        Client client(HttpLimits{20000ms, 10000ms});
        if (hops > 10) {
            QCOMPARE(run(client, QUrl(site.base() + "/h0"), 100).errorKind,
                     ErrorKind::RedirectRefused);
            return;
        }
        for (int fetch = 0; fetch < 3; ++fetch)
            QVERIFY(run(client, QUrl(site.base() + "/h0"), 100).ok);
        QMap<QByteArray, int> perPath;
        for (const QByteArray& target : site.requestedTargets()) ++perPath[target];
        for (int i = 0; i <= hops; ++i) QCOMPARE(perPath.value("/h" + QByteArray::number(i)), 3);
        QCOMPARE(site.requests().size(), std::size_t(3 * (hops + 1)));
    }

    void followsRedirects() {
        FakeSite site;
        site.route("/old", FakeResponse{301, {}, {"Location: /older"}, {}});
        site.route("/older",
                   FakeResponse{302, {}, {"Location: " + site.base().toLatin1() + "/new?x=1"}, {}});
        site.route("/new?x=1", "moved here");
        Client client;
        const Outcome outcome = run(client, QUrl(site.base() + "/old"), 100);
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.body, QByteArray("moved here"));
        QCOMPARE(site.requestedTargets(), (QList<QByteArray>{"/old", "/older", "/new?x=1"}));
    }

    void endlessRedirectsFail() {
        FakeSite site;
        site.route("/loop", FakeResponse{302, {}, {"Location: /loop"}, {}});
        Client client;
        QVERIFY(!run(client, QUrl(site.base() + "/loop"), 100).ok);
    }

    void keepsCookiesPerClient() {
        FakeSite site;
        site.route("/first", FakeResponse{200, "a", {"Set-Cookie: visit=42; Path=/"}, {}});
        site.route("/second", "b");
        Client client;
        Client other;
        QVERIFY(run(client, QUrl(site.base() + "/first"), 100).ok);
        QVERIFY(run(client, QUrl(site.base() + "/second"), 100).ok);
        QVERIFY(run(other, QUrl(site.base() + "/second"), 100).ok);
        QCOMPARE(site.requests().at(1).headers.value("cookie"), QByteArray("visit=42"));
        QVERIFY(!site.requests().at(2).headers.contains("cookie"));
    }

    void cookieFromARedirectIsKept() {
        FakeSite site;
        site.route("/login",
                   FakeResponse{302, {}, {"Location: /home", "Set-Cookie: id=7; Path=/"}, {}});
        site.route("/home", "home");
        Client client;
        QVERIFY(run(client, QUrl(site.base() + "/login"), 100).ok);
        QCOMPARE(site.requests().at(1).headers.value("cookie"), QByteArray("id=7"));
    }

    void writesIntoADevice() {
        FakeSite site;
        const QByteArray picture = readDataFile(QStringLiteral("three_frames.gif"));
        site.route("/1.gif", picture);
        Client client;
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        const Outcome outcome = run(client, QUrl(site.base() + "/1.gif"), kPictureLimit, &sink);
        QVERIFY(outcome.ok);
        QCOMPARE(sink.data(), picture);
        QVERIFY(outcome.body.isEmpty());
    }

    void unwritableDeviceFails() {
        FakeSite site;
        site.route("/1.gif", "GIF89a");
        Client client;
        QBuffer sink;  // never opened
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device not open"));
        QCOMPARE(run(client, QUrl(site.base() + "/1.gif"), 100, &sink).errorKind, ErrorKind::File);
    }

    void refusedConnectionFails() {
        FakeSite site;
        const QString base = site.base();
        site.stop();
        Client client;
        const Outcome outcome = run(client, QUrl(base + "/running.php"), 100);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.errorKind, ErrorKind::Connect);
    }

    void silentServerHitsTheDeadline() {
        FakeSite site;
        site.route("/running.php", FakeResponse{200, {}, {}, FakeResponse::Kind::Hang});
        Client client;
        Heartbeat heartbeat;
        const Outcome outcome = run(client, QUrl(site.base() + "/running.php"), 100);
        QCOMPARE(outcome.errorKind, ErrorKind::Timeout);
        QVERIFY(outcome.elapsedMs >= 700 && outcome.elapsedMs < 3000);
        QVERIFY(heartbeat.longestGapMs() < kResponsiveMs);
        QVERIFY(QTest::qWaitFor([&] { return site.openConnections() == 0; }, 2000));
    }

    void endlessBodyHitsTheSizeLimit() {
        FakeSite site;
        site.route("/1.gif", FakeResponse{200, {}, {}, FakeResponse::Kind::Endless});
        Client client(HttpLimits{2000ms, 20000ms});
        Heartbeat heartbeat;
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        const Outcome outcome = run(client, QUrl(site.base() + "/1.gif"), kPictureLimit, &sink);
        QCOMPARE(outcome.errorKind, ErrorKind::TooLarge);
        QVERIFY(sink.size() <= kPictureLimit);
        QVERIFY(heartbeat.longestGapMs() < kResponsiveMs);
    }

    void unansweredConnectHitsTheConnectLimit() {
        // A listener with a full backlog that never accepts: the kernel drops
        // further connection attempts, so connecting hangs.
        QTcpServer server;
        server.setListenBacklogSize(0);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        server.pauseAccepting();
        QTcpSocket filler;
        filler.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(filler.waitForConnected(1000));

        Client client(HttpLimits{300ms, 5000ms});
        const Outcome outcome = run(
            client,
            QUrl(QStringLiteral("http://127.0.0.1:%1/running.php").arg(server.serverPort())), 100);
        QCOMPARE(outcome.errorKind, ErrorKind::Timeout);
        QVERIFY(outcome.elapsedMs < 2000);
    }

    void nameLookup_data() {
        QTest::addColumn<QString>("resolver");  // "system", "unknown", "stuck"
        QTest::addColumn<ErrorKind>("kind");
        QTest::newRow("system resolver") << "system" << ErrorKind::None;
        QTest::newRow("unknown name") << "unknown" << ErrorKind::Lookup;
        QTest::newRow("resolver never answers") << "stuck" << ErrorKind::Timeout;
    }
    void nameLookup() {
        QFETCH(QString, resolver);
        QFETCH(ErrorKind, kind);
        const bool ok = kind == ErrorKind::None;
        FakeSite site;
        site.route("/doc", "text");
        auto asked = std::make_shared<std::atomic<int>>(0);
        NameResolver lookup = systemNameResolver();
        if (resolver == QLatin1String("unknown"))
            lookup = [asked](const QByteArray& host) {
                *asked += host == "localhost";
                return QList<QByteArray>();
            };
        if (resolver == QLatin1String("stuck"))
            lookup = [](const QByteArray&) {
                std::this_thread::sleep_for(5s);
                return QList<QByteArray>{"127.0.0.1"};
            };
        Client client(HttpLimits{300ms, 5000ms}, lookup);
        Heartbeat heartbeat;
        const QString url =
            site.base().replace(QLatin1String("127.0.0.1"), QLatin1String("localhost")) + "/doc";
        const Outcome outcome = run(client, QUrl(url), 100);
        QCOMPARE(outcome.errorKind, kind);
        QVERIFY(outcome.elapsedMs < 2000);
        QVERIFY(heartbeat.longestGapMs() < kResponsiveMs);
        if (resolver == QLatin1String("unknown")) QCOMPARE(asked->load(), 1);
        if (!ok) QVERIFY(site.requests().empty());
    }

    void cancelEndsQuietly() {
        FakeSite site;
        site.route("/running.php", FakeResponse{200, {}, {}, FakeResponse::Kind::Hang});
        Client client;
        QPointer<HttpRequest> request =
            client.http.get({QUrl(site.base() + "/running.php"), 100, nullptr});
        QSignalSpy done(request.data(), &HttpRequest::done);
        QVERIFY(QTest::qWaitFor([&] { return !site.requests().empty(); }, 2000));
        request->cancel();
        QVERIFY(QTest::qWaitFor([&] { return request.isNull(); }, 1000));
        QTest::qWait(100);
        QCOMPARE(done.count(), 0);
        QVERIFY(QTest::qWaitFor([&] { return site.openConnections() == 0; }, 2000));
    }

    // The proxy variables as people write them, through Qt's reading and
    // what is filled in beside it.
    void proxyFromTheEnvironment_data() {
        QTest::addColumn<QByteArrayList>("variables");  // "name=value"
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("proxy");  // "direct", or "http|socks host:port"
        const QString site = QStringLiteral("http://www.korvana.example/running.php");
        const QString secure = QStringLiteral("https://www.korvana.example/running.php");
        QTest::newRow("none") << QByteArrayList{} << site << "direct";
        QTest::newRow("http_proxy")
            << QByteArrayList{"http_proxy=http://192.0.2.1:3128"} << site << "http 192.0.2.1:3128";
        QTest::newRow("HTTP_PROXY")
            << QByteArrayList{"HTTP_PROXY=http://192.0.2.1:3128"} << site << "http 192.0.2.1:3128";
        QTest::newRow("lower case first")
            << QByteArrayList{"http_proxy=http://192.0.2.1:1", "HTTP_PROXY=http://192.0.2.2:2"}
            << site << "http 192.0.2.1:1";
        QTest::newRow("https_proxy for https")
            << QByteArrayList{"http_proxy=http://192.0.2.1:1", "https_proxy=http://192.0.2.2:2"}
            << secure << "http 192.0.2.2:2";
        QTest::newRow("HTTPS_PROXY for https")
            << QByteArrayList{"HTTPS_PROXY=http://192.0.2.2:2"} << secure << "http 192.0.2.2:2";
        QTest::newRow("no_proxy domain")
            << QByteArrayList{"http_proxy=http://192.0.2.1:1", "no_proxy=korvana.example"} << site
            << "direct";
        QTest::newRow("NO_PROXY with a dot")
            << QByteArrayList{"http_proxy=http://192.0.2.1:1", "NO_PROXY=x.test, .korvana.example"}
            << site << "direct";
        QTest::newRow("no_proxy of another domain")
            << QByteArrayList{"http_proxy=http://192.0.2.1:1", "no_proxy=vana.example"} << site
            << "http 192.0.2.1:1";
        QTest::newRow("no_proxy everything")
            << QByteArrayList{"http_proxy=http://192.0.2.1:1", "no_proxy=*"} << site << "direct";
        QTest::newRow("no scheme")
            << QByteArrayList{"http_proxy=192.0.2.1:3128"} << site << "http 192.0.2.1:3128";
        QTest::newRow("no scheme, no_proxy")
            << QByteArrayList{"http_proxy=192.0.2.1:3128", "no_proxy=korvana.example:80"} << site
            << "direct";
        QTest::newRow("no port") << QByteArrayList{"http_proxy=http://192.0.2.1"} << site
                                 << "http 192.0.2.1:8080";
        QTest::newRow("socks") << QByteArrayList{"http_proxy=socks5://192.0.2.1:1080"} << site
                               << "socks 192.0.2.1:1080";
        QTest::newRow("socks5h") << QByteArrayList{"http_proxy=socks5h://192.0.2.1:1080"} << site
                                 << "socks 192.0.2.1:1080";
        // A proxy that cannot be used is never passed over for a direct connection.
        QTest::newRow("no host") << QByteArrayList{"http_proxy=:::"} << site << "not usable :::";
        QTest::newRow("ftp proxy") << QByteArrayList{"https_proxy=ftp://192.0.2.1:3128"} << secure
                                   << "not usable ftp://192.0.2.1:3128";
        QTest::newRow("socks4") << QByteArrayList{"http_proxy=socks4://192.0.2.1:3128"} << site
                                << "not usable socks4://192.0.2.1:3128";
        QTest::newRow("port out of range, password hidden")
            << QByteArrayList{"http_proxy=http://me:secret@192.0.2.1:99999"} << site
            << "not usable http://***@192.0.2.1:99999";
        QTest::newRow("unusable but exempted")
            << QByteArrayList{"http_proxy=:::", "no_proxy=korvana.example"} << site << "direct";
    }
    void proxyFromTheEnvironment() {
        QFETCH(QByteArrayList, variables);
        QFETCH(QString, url);
        std::vector<std::unique_ptr<ScopedVariable>> set;
        for (const QByteArray& variable : variables) {
            const qsizetype equals = variable.indexOf('=');
            set.push_back(
                std::make_unique<ScopedVariable>(variable.left(equals), variable.mid(equals + 1)));
        }
        const ProxyChoice choice = systemProxyFinder()(QUrl(url));
        const QNetworkProxy& proxy = choice.proxy;
        QString shown = QStringLiteral("direct");
        if (!choice.unusable.isEmpty())
            shown = QStringLiteral("not usable ") + choice.unusable;
        else if (proxy.type() != QNetworkProxy::NoProxy)
            shown = QStringLiteral("%1 %2:%3")
                        .arg(proxy.type() == QNetworkProxy::HttpProxy ? "http" : "socks",
                             proxy.hostName())
                        .arg(proxy.port());
        QTEST(shown, "proxy");
    }

    void destroyingTheClientStopsItsRequests() {
        FakeSite site;
        site.route("/running.php", FakeResponse{200, {}, {}, FakeResponse::Kind::Hang});
        QNetworkCookieJar cookies;
        auto client = std::make_unique<HttpClient>(
            HttpClientSetup{&cookies, systemNameResolver(), kShortLimits});
        client->get({QUrl(site.base() + "/running.php"), 100, nullptr});
        QVERIFY(QTest::qWaitFor([&] { return !site.requests().empty(); }, 2000));
        client.reset();
        QVERIFY(QTest::qWaitFor([&] { return site.openConnections() == 0; }, 2000));
    }
};

KORVANA_ONLINE_TEST_MAIN(TestHttpClient, QCoreApplication)
#include "http_client_test.moc"
