#pragma once
// A fake background-removal service: an HTTPS server on 127.0.0.1 (a port of its own) whose
// certificate a test authority signs. It answers every POST with the reply it is given and
// keeps what it was sent. Runs its own thread.
#include "TestCertificateAuthority.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace fakes {

class FakeRmbgService
{
public:
    struct Upload
    {
        std::string path;
        std::string partName;
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    // subjectAltNames: the names its certificate carries, e.g. "IP:127.0.0.1".
    explicit FakeRmbgService(const std::string& subjectAltNames = "IP:127.0.0.1");
    ~FakeRmbgService();
    FakeRmbgService(const FakeRmbgService&) = delete;
    FakeRmbgService& operator=(const FakeRmbgService&) = delete;

    int port() const { return m_port; }
    // "127.0.0.1:<port>", the host setting that reaches it.
    std::string host() const;
    // Writes the certificate of the authority that signed the service's certificate.
    bool writeAuthority(const std::string& path) const;
    void reply(int status, const std::string& body, const std::string& contentType = "image/png");
    // How long each answer takes.
    void delay(std::chrono::milliseconds wait);
    std::vector<Upload> uploads() const;
    // The most requests that were in hand at one time.
    int mostAtOnce() const;

private:
    TestCertificateAuthority m_authority;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    int m_status = 200;
    std::string m_body;
    std::string m_contentType = "image/png";
    std::vector<Upload> m_uploads;
    std::chrono::milliseconds m_delay{0};
    int m_inHand = 0;
    int m_mostAtOnce = 0;
};

} // namespace fakes
