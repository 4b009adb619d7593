#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

/// The board's list scrolls: a clear viewport `name` (`size` at `pos`) under `parent` that masks
/// its rows, a content node 600 wide anchored to the viewport's top, the row template that
/// `buildRow(content)` makes, and the scroll component S over them. The caller sets the row counts.
template <class S, class RowBuilder>
S* buildListScroll(engine::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                   RowBuilder&& buildRow) {
  engine::Image* viewport = engine::ui::image(parent, name, engine::Color(0, 0, 0, 0), pos, size);
  engine::GameObject* v = &viewport->gameObject();
  v->addComponent<engine::RectMask>();
  engine::GameObject* content = engine::ui::node(v, "content", {0, 0}, {600, 0});
  content->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
  content->rectTransform()->setPivot({0.5f, 1});
  content->rectTransform()->setAnchoredPosition({0, 0});
  engine::GameObject* row = buildRow(content);
  auto* scroll = v->addComponent<S>();
  scroll->targetObj = engine::Ref<engine::GameObject>(content);
  scroll->rowTemplate = engine::Ref<engine::GameObject>(row);
  return scroll;
}

/// A list's row template "row" under `content`, 600 wide and `height` tall, hung from its top.
inline engine::GameObject* buildListRow(engine::GameObject* content, float height) {
  engine::GameObject* row = engine::ui::node(content, "row", {0, 0}, {600, height});
  row->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
  row->rectTransform()->setPivot({0.5f, 1});
  return row;
}
