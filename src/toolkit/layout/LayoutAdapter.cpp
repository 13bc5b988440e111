#include "toolkit/layout/LayoutAdapter.h"

#include "engine/ui/Canvas.h"
#include "toolkit/layout/Resize.h"

using engine::Vec2;

void LayoutAdapter::OnCreate() {
    if (SuitsScreen()) Adapt();
}

void ScaleAdapter::Adapt() {
    Object().rect.scale = {scaleX, scaleY};
}

void CanvasAdapter::Adapt() {
    Object().Require<engine::Canvas>().SetMatchWidthOrHeight(matchWidthOrHeight);
}

void PositionAdapter::Adapt() {
    Vec2& position = Object().rect.anchoredPosition;
    position = Vec2{posX, posY} + (translate ? position : Vec2{});
}

void SizeAdapter::Adapt() {
    Resize(Object(), Vec2{sizeX, sizeY} + (translate ? Object().Size() : Vec2{}));
}
