#include "SimPortDevice.h"

#include "link/Clock.h"

namespace mv627::sim {

SimPortDevice::SimPortDevice(QObject* parent) : PortDevice(parent) {}

bool SimPortDevice::open(const QString& device) {
    error_.clear();
    permissionDenied_ = false;
    deviceMissing_ = false;
    if (denied_.contains(device)) {
        permissionDenied_ = true;
        error_ = QStringLiteral("Permission denied");
        return false;
    }
    if ((!available_.isEmpty() && !available_.contains(device)) || radio_.dropped()) {
        // A pulled cable takes its device away, as a USB-serial adapter does.
        error_ = QStringLiteral("No such file or directory");
        deviceMissing_ = true;
        return false;
    }
    if (open_) close();
    path_ = device;
    open_ = true;
    deadHandle_ = false;
    return true;
}

void SimPortDevice::close() {
    open_ = false;
    path_.clear();
    pending_.clear();
    input_.clear();
    late_.clear();
    held_.clear();
    tickDue_ = false;
    deadHandle_ = false;
    ++generation_;
}

void SimPortDevice::plugBack() {
    radio_.plugBack();
}

void SimPortDevice::write(const QByteArray& bytes) {
    if (!open_ || deadHandle_ || radio_.dropped() || bytes.isEmpty()) return;
    pending_.push_back(bytes);
    if (!scheduled_) {
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &SimPortDevice::deliver, Qt::QueuedConnection);
    }
}

QByteArray SimPortDevice::readAll() {
    QByteArray all;
    all.swap(input_);
    return all;
}

// One write at a time, so a handler that writes again (the paced sender does, from
// outputDrained) queues behind the bytes that are already on their way.
void SimPortDevice::deliver() {
    scheduled_ = false;
    while (open_ && !pending_.empty()) {
        const QByteArray bytes = pending_.front();
        pending_.pop_front();
        QByteArray answer = radio_.feed(bytes);
        if (radio_.dropped()) {
            deadHandle_ = true;
            pending_.clear();
            return; // a pulled cable: the last bytes never arrive and nothing drains
        }
        if (lateMs_ > 0 && !answer.isEmpty()) {
            const bool wasEmpty = late_.empty();
            if (!late_.empty()) {
                late_.push_back(answer);
                answer.clear();
            } else if (answer.size() > RadioSim::ReadReplySize) {
                late_.push_back(answer.mid(RadioSim::ReadReplySize));
                answer.truncate(RadioSim::ReadReplySize);
            }
            if (wasEmpty && !late_.empty())
                currentClock().callAfter(lateMs_, this, [this, g = generation_] { arriveLate(g); });
        }
        if (latencyMs_ > 0) {
            emit outputDrained();
            if (!answer.isEmpty() && open_) hold(answer);
            continue;
        }
        input_ += answer;
        emit outputDrained();
        if (!answer.isEmpty() && open_) emit readyRead();
    }
}

// Hands bytes to the tool, at once or at the bridge's next tick.
void SimPortDevice::arrive(const QByteArray& bytes) {
    if (latencyMs_ > 0) {
        hold(bytes);
        return;
    }
    input_ += bytes;
    emit readyRead();
}

void SimPortDevice::hold(const QByteArray& bytes) {
    held_ += bytes;
    if (tickDue_) return;
    tickDue_ = true;
    // The ticks run on a fixed beat of the clock, not from the byte that came.
    const qint64 periodUs = qint64(latencyMs_) * 1000;
    const qint64 nowUs = currentClock().nowUs();
    const qint64 nextUs = (nowUs / periodUs + 1) * periodUs;
    currentClock().callAfter(int((nextUs - nowUs + 999) / 1000), this, [this, g = generation_] { tick(g); });
}

void SimPortDevice::tick(quint64 generation) {
    if (generation != generation_) return;
    tickDue_ = false;
    if (held_.isEmpty()) return;
    input_ += held_;
    held_.clear();
    emit readyRead();
}

void SimPortDevice::arriveLate(quint64 generation) {
    if (generation != generation_ || late_.empty()) return;
    const QByteArray bytes = late_.front();
    late_.pop_front();
    if (!late_.empty())
        currentClock().callAfter(lateMs_, this, [this, generation] { arriveLate(generation); });
    arrive(bytes);
}

} // namespace mv627::sim
