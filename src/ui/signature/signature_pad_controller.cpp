/*
 * Collects strokes as point lists and emits changed after each modification, so that connected
 * views can repaint. A press begins a stroke and later points extend the last one.
 */
#include "ui/signature/signature_pad_controller.h"

#include <algorithm>

SignaturePadController::SignaturePadController(QObject *parent) : QObject(parent) {}

bool SignaturePadController::isEmpty() const {
    // all_of is true for an empty list, so having no strokes also counts as empty.
    return std::all_of(strokes_.cbegin(), strokes_.cend(),
                       [](const SignatureStroke &stroke) { return stroke.isEmpty(); });
}

void SignaturePadController::clear() {
    strokes_.clear();
    Q_EMIT changed();
}

void SignaturePadController::beginStroke(const QPointF &point) {
    strokes_.append(SignatureStroke{point});
    Q_EMIT changed();
}

bool SignaturePadController::extendStroke(const QPointF &point) {
    if (strokes_.isEmpty()) {
        return false;
    }
    strokes_.last().append(point);
    Q_EMIT changed();
    return true;
}
