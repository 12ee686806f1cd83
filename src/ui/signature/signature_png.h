#pragma once

#include "ui/signature/signature_pad_controller.h"

#include <QByteArray>
#include <QSize>

// The stored signature picture: 520 x 180 on opaque white.
inline constexpr QSize kSignaturePngSize{520, 180};

// Draws the strokes at their pad coordinates (what lies outside is cut off) and encodes the PNG;
// a failed encoding is the StateError "서명을 이미지로 만들지 못했습니다.".
QByteArray encodeSignaturePng(const QList<SignatureStroke> &strokes);
