// A box of one of the student's scales: "авто" (the round value that fits the drawing) or a
// value typed or picked from the course's series round the one the drawing uses. The value lives
// in the shared document; the box shows it and hands what is typed to the document's one rule.
#pragma once

#include "analysis/scales.h"
#include "analysis/userinput.h"

#include <QComboBox>
#include <QCoreApplication>

#include <functional>
#include <optional>

class TScaleBox : public QComboBox {
    Q_DECLARE_TR_FUNCTIONS(TScaleBox)

public:
    // `inUse` gives the scale the drawing is at now, per mm; the list is laid out round it when
    // it drops down.
    TScaleBox(TScaleKind kind, std::function<double()> inUse, QWidget* parent = nullptr);

    TScaleKind Kind() const { return kind_; }
    // The box showing the scale as typed, or "авто".
    void Show(const std::optional<double>& typed, char separator);
    // What the box holds: nothing for "авто" (or an empty box), else the number under the rule
    // of a typed scale; an Exception naming the scale otherwise.
    std::optional<double> Read(char separator) const;
    // The box's text put into the document; a bad one shows the document's value again and is
    // told as an Exception.
    void Take(TUserInput& input);

    static QString AutomaticText() { return tr("авто"); }

    // Lays the list out round the scale in use, then drops it down.
    void showPopup() override;

private:
    TScaleKind kind_;
    std::function<double()> inUse_;
    char separator_ = '.';
};

// The caption of a scale in messages and beside its box: "μv, (м/с)/мм".
QString ScaleCaption(TScaleKind kind);
