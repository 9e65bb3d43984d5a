/*
 * Answers HTTPS POSTs with a scripted status, body and delay, and records each upload. The
 * constructor binds a port, starts the listening thread and waits for it; the destructor stops the
 * server and joins. Handlers run on the server's threads, so they share the script, the uploads
 * and the counters with the public methods under m_mutex.
 */
#include "FakeRmbgService.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace fakes {

FakeRmbgService::FakeRmbgService(const std::string& subjectAltNames)
{
    const ServerIdentity identity = m_authority.issue(subjectAltNames);
    m_server = std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
    m_server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::chrono::milliseconds wait;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_mostAtOnce = std::max(m_mostAtOnce, ++m_inHand);
            wait = m_delay;
        }
        // Sleeps without the lock so that requests can overlap: a second one arriving meanwhile
        // raises m_inHand to 2, and the peak with it.
        std::this_thread::sleep_for(wait);
        const std::lock_guard<std::mutex> lock(m_mutex);
        --m_inHand;
        const httplib::MultipartFormData part = request.get_file_value("file");
        m_uploads.push_back({request.path, part.name, part.filename, part.content_type, part.content});
        // Read after the sleep, so a reply() call made during the delay still shapes this answer.
        response.status = m_status;
        if (m_status / 100 == 3)
            response.set_header("Location", "/elsewhere");
        if (!m_body.empty())
            response.set_content(m_body, m_contentType.c_str());
    });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("the fake service found no port");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Allows up to 500 waits of 10 ms, 5 seconds in all, for the listening loop to come up.
    for (int wait = 0; wait < 500 && !m_server->is_running(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

FakeRmbgService::~FakeRmbgService()
{
    m_server->stop();
    m_thread.join();
}

std::string FakeRmbgService::host() const
{
    return "127.0.0.1:" + std::to_string(m_port);
}

bool FakeRmbgService::writeAuthority(const std::string& path) const
{
    return m_authority.writeCertificate(path);
}

void FakeRmbgService::reply(int status, const std::string& body, const std::string& contentType)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_status = status;
    m_body = body;
    m_contentType = contentType;
}

void FakeRmbgService::delay(std::chrono::milliseconds wait)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_delay = wait;
}

int FakeRmbgService::mostAtOnce() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_mostAtOnce;
}

std::vector<FakeRmbgService::Upload> FakeRmbgService::uploads() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_uploads;
}

} // namespace fakes
