#pragma once
#include "model/Prompts.h"

class QFileDialog;
class QWidget;

namespace mv627 {

// The real dialogs, modal over a parent window.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    void warnWithDetails(const QString& text, const QString& details, const QString& title) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter) override;
    bool printDialog(QPrinter& printer) override;

    // "Transceiver file(*.tlv)|*.tlv" -> "Transceiver file(*.tlv)": the description as it is when
    // it already ends in its pattern, else "description (pattern)".
    static QString qtFilter(const QString& filter);
    // A save dialog for the filter ("Transceiver file(*.tlv)|*.tlv"): it asks before it replaces
    // an existing file and adds the pattern's extension to a name typed without one.
    static void prepareSaveDialog(QFileDialog& dialog, const QString& filter);

private:
    Answer show(const QString& text, const QString& details, const QString& title, Icon icon,
                Buttons buttons);

    QWidget* parent_;
};

} // namespace mv627
