#pragma once
#include "model/Prompts.h"

class QWidget;

namespace mv627 {

// The real dialogs, modal over a parent window.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter) override;
    bool printDialog(QPrinter& printer) override;

    // "Transceiver file(*.tlv)|*.tlv" -> "Transceiver file(*.tlv) (*.tlv)"
    static QString qtFilter(const QString& filter);

private:
    QWidget* parent_;
};

} // namespace mv627
