#include "SimPortDevice.h"

#include "link/Clock.h"

namespace mv627::sim {

SimPortDevice::SimPortDevice(QObject* parent) : PortDevice(parent) {}

bool SimPortDevice::open(const QString& device) {
    error_.clear();
    permissionDenied_ = false;
    if (denied_.contains(device)) {
        permissionDenied_ = true;
        error_ = QStringLiteral("Permission denied");
        return false;
    }
    if ((!available_.isEmpty() && !available_.contains(device)) || radio_.dropped()) {
        // A pulled cable takes its device away, as a USB-serial adapter does.
        error_ = QStringLiteral("No such file or directory");
        return false;
    }
    if (open_) close();
    path_ = device;
    open_ = true;
    return true;
}

void SimPortDevice::close() {
    open_ = false;
    path_.clear();
    pending_.clear();
    input_.clear();
    late_.clear();
    ++generation_;
}

void SimPortDevice::write(const QByteArray& bytes) {
    if (!open_ || radio_.dropped() || bytes.isEmpty()) return;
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
        input_ += answer;
        emit outputDrained();
        if (!answer.isEmpty() && open_) emit readyRead();
    }
}

void SimPortDevice::arriveLate(quint64 generation) {
    if (generation != generation_ || late_.empty()) return;
    input_ += late_.front();
    late_.pop_front();
    if (!late_.empty())
        currentClock().callAfter(lateMs_, this, [this, generation] { arriveLate(generation); });
    emit readyRead();
}

} // namespace mv627::sim
