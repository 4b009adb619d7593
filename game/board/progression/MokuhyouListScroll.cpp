#include "board/progression/MokuhyouListScroll.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

void MokuhyouListScroll::Start() {
  engine::RectTransform* content = TargetTrans();
  if (!content || !rowTemplate) return;
  content->setSize({content->size().x, itemScale() * static_cast<float>(Range)});
  SetSize();
  setContentY(MIN_Y);
  rowTemplate->setActive(false);
  for (int j = 0; j < instantateItemCount; ++j) {
    engine::GameObject* row = world().instantiate(*rowTemplate, targetObj.get());
    row->setName(std::to_string(j));
    if (engine::RectTransform* r = row->rectTransform())
      r->setAnchoredPosition({0, -itemScale() * static_cast<float>(j)});
    itemList.emplace_back(row);
    row->setActive(true);
    updateRow(*row, j + 1);
  }
  if (depthMeterEventArea && depthMeterCurrentPosition) toUseDepthMeter();
}

void MokuhyouListScroll::SetSize() {
  const float height = rectTransform() ? rectTransform()->size().y : 0;
  MIN_Y = height * 0.5f;
  const float content = TargetTrans() ? TargetTrans()->size().y : 0;
  MAX_Y = std::max(content - MIN_Y, MIN_Y);
  DISTANCE = MAX_Y - MIN_Y;
}
