/*
 * Runs the algorithm in passes over a growing set of replies. Each pass notes the first command
 * without a reply and sends it, and the reply starts the next pass. For commands A then B that
 * makes three passes: A missing, B missing, complete.
 */
#include "camera/RecordReplay.h"

#include <QHash>
#include <memory>
#include <optional>
#include <utility>

namespace {

struct Replay
{
    RecordReplay::Link link;
    RecordReplay::Algorithm algorithm;
    std::function<void(int)> done;
    // Keyed by command text: a command asked twice is sent once, and both get the same reply.
    QHash<QString, QString> replies;

    void step(const std::shared_ptr<Replay>& self)
    {
        std::optional<QString> missing;
        DeviceRecordStore store([this, &missing](const QString& command) {
            // An empty reply is found here too, so silence counts as an answer and the command is
            // not sent again.
            const auto known = replies.constFind(command);
            if (known != replies.cend())
                return *known;
            if (!missing)
                missing = command;
            return QString();
        });
        const int result = algorithm(store);
        if (!missing) {
            done(result);
            return;
        }
        // The copy of self keeps the Replay alive until the reply comes; missing is local, so the
        // command is copied in.
        link(*missing, [self, command = *missing](const QString& reply) {
            self->replies.insert(command, reply);
            self->step(self);
        });
    }
};

} // namespace

void RecordReplay::run(Link link, Algorithm algorithm, std::function<void(int result)> done)
{
    auto replay = std::make_shared<Replay>();
    replay->link = std::move(link);
    replay->algorithm = std::move(algorithm);
    replay->done = std::move(done);
    replay->step(replay);
}
