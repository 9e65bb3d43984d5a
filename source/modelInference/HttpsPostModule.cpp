/*
 * Sends one POST over verified TLS with cpp-httplib and gathers the reply in the caller's answer,
 * which must come in empty because the body is appended to.
 */
#include "HttpsPost.h"

#include <httplib.h>

extern "C" __attribute__((visibility("default"))) void vxinferPostOverHttps(int version,
                                                                            const modelInference::HttpsPost& post,
                                                                            modelInference::HttpsAnswer& answer)
{
    // Checked before post is read: the structs cross the module border as C++ objects, so both
    // sides need the same layout.
    if (version != modelInference::httpsPostVersion) {
        answer.error = "the HTTPS module belongs to another build";
        return;
    }
    httplib::SSLClient client(post.host, post.port);
    client.set_connection_timeout(300);
    client.set_read_timeout(300);
    client.set_write_timeout(5);
    client.enable_server_certificate_verification(true);
    if (!post.caFile.empty())
        client.set_ca_cert_path(post.caFile.c_str());
    httplib::Request request;
    request.method = "POST";
    request.path = post.path;
    request.set_header("Content-Type", post.contentType);
    request.body = post.body;
    // With a limit of 100 and 90 bytes held, a piece of 10 is kept and one of 11 sets tooLarge.
    // Returning false makes send fail, so callers test tooLarge before answered.
    request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
        answer.tooLarge = answer.body.size() + length > post.largestAnswer;
        if (answer.tooLarge)
            return false;
        answer.body.append(data, length);
        return true;
    };
    httplib::Response reply;
    httplib::Error error = httplib::Error::Success;
    answer.answered = client.send(request, reply, error);
    answer.status = reply.status;
    if (!answer.answered)
        answer.error = httplib::to_string(error);
}
