#include "SimPortDevice.h"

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
        const QByteArray answer = radio_.feed(bytes);
        if (radio_.dropped()) {
            pending_.clear();
            return; // a pulled cable: the last bytes never arrive and nothing drains
        }
        input_ += answer;
        emit outputDrained();
        if (!answer.isEmpty() && open_) emit readyRead();
    }
}

} // namespace mv627::sim
