/*
 * Builds the site with a handler that records each request in seen_ and answers from answers_ by
 * path, then starts listening; both public constructors forward to the private one.
 */
#include "support/loopback_http_server.h"

namespace bv::test {

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(std::nullopt) {}

LoopbackHttpServer::LoopbackHttpServer(const QSslConfiguration& tls)
    : LoopbackHttpServer(std::optional<QSslConfiguration>(tls)) {}

LoopbackHttpServer::LoopbackHttpServer(std::optional<QSslConfiguration> tls)
    : site_(std::make_unique<standin::HttpSite>(std::move(tls), [this](const Seen& request) {
        seen_.append(request);
        // A path with no answer set gets 404 with body "not found".
        const Answer a = answers_.value(request.path, Answer{404, "not found"});
        standin::HttpReply reply;
        reply.status = a.status;
        reply.body = a.body;
        reply.contentType = a.contentType;
        return reply;
      })) {
  site_->listen();
}

}  // namespace bv::test
