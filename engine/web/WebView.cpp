/*
 * Fetches a page over HTTP, reduces it to plain text and draws that text on its own canvas. A
 * navigation only records the address and raises pageStarted; onUpdate() then sends the request,
 * polls it and hands the result to finish(). That follows a redirect, or stores and draws the page
 * and may arm a meta refresh timer. The request, the pending flag and the timer belong to one
 * navigation at a time, so navigate() and stop() clear whatever was running.
 */
#include "engine/web/WebView.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/net/Net.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr int kSurfaceOrder = 20000;  // a native view lies over every canvas
// Counts 3xx answers and meta refreshes together since the last loadUrl() or tap(). At the limit a
// further 3xx answer is shown as an ordinary page and a refresh is ignored, which ends an endless
// loop between pages.
constexpr int kMaxSelfNavigations = 10;
constexpr std::size_t kMaxPageBytes = 512 * 1024;

// The length stays the same, so an offset found in the lowered copy is valid in the original text.
// The unsigned char cast is needed because tolower is undefined for negative values.
std::string lower(std::string s) {
  for (char& c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The value of an attribute inside one tag's text (quoted or bare), "" when absent.
std::string attribute(const std::string& tag, const std::string& name) {
  const std::string low = lower(tag);
  std::size_t at = 0;
  while ((at = low.find(name, at)) != std::string::npos) {
    // The name must come first or follow whitespace, so a search for href passes over data-href.
    const bool boundary = at == 0 || std::isspace(static_cast<unsigned char>(low[at - 1]));
    std::size_t p = at + name.size();
    while (p < low.size() && std::isspace(static_cast<unsigned char>(low[p])))
      ++p;
    if (!boundary || p >= low.size() || low[p] != '=') {
      at += name.size();
      continue;
    }
    ++p;
    while (p < low.size() && std::isspace(static_cast<unsigned char>(low[p])))
      ++p;
    if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
      const std::size_t end = tag.find(tag[p], p + 1);
      return end == std::string::npos ? "" : tag.substr(p + 1, end - p - 1);
    }
    const std::size_t end = tag.find_first_of(" \t\r\n>", p);
    return tag.substr(p, end == std::string::npos ? std::string::npos : end - p);
  }
  return "";
}

// Calls visit(tagText) for each tag whose name is `name`, until it returns false.
template <class F>
void forEachTag(const std::string& html, const std::string& name, F&& visit) {
  const std::string low = lower(html);
  std::size_t at = 0;
  while ((at = low.find("<" + name, at)) != std::string::npos) {
    const std::size_t after = at + 1 + name.size();
    const std::size_t end = low.find('>', after);
    if (end == std::string::npos) return;
    // The next character must end the name, otherwise a search for a would also take abbr.
    if (after < low.size() && (std::isspace(static_cast<unsigned char>(low[after])) || low[after] == '>' ||
                               low[after] == '/'))
      if (!visit(html.substr(at, end - at))) return;
    at = end;
  }
}

std::string decodeEntities(const std::string& s) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}};
  std::string out;
  // Goes once over the input and never over its own output, so &amp;lt; becomes &lt; and is not
  // decoded again.
  for (std::size_t i = 0; i < s.size();) {
    bool replaced = false;
    if (s[i] == '&')
      for (const auto& [from, to] : kEntities)
        if (s.compare(i, std::char_traits<char>::length(from), from) == 0) {
          out += to;
          i += std::char_traits<char>::length(from);
          replaced = true;
          break;
        }
    if (!replaced) out += s[i++];
  }
  return out;
}

}  // namespace

std::string WebView::firstLink(const std::string& html) {
  std::string link;
  forEachTag(html, "a", [&](const std::string& tag) {
    link = attribute(tag, "href");
    return link.empty();
  });
  return link;
}

std::string WebView::metaRefresh(const std::string& html, double* delay) {
  std::string target;
  forEachTag(html, "meta", [&](const std::string& tag) {
    if (lower(attribute(tag, "http-equiv")) != "refresh") return true;
    const std::string content = attribute(tag, "content");
    // Searched in lower case but cut from the original, since paths can be case sensitive. A
    // content of 5; url=/next gives the target /next and a delay of 5.
    const std::size_t at = lower(content).find("url=");
    if (at != std::string::npos) target = content.substr(at + 4);
    if (delay) {
      try {
        *delay = std::max(0.0, std::stod(content));
      } catch (...) {
        *delay = 0;
      }
    }
    return target.empty();
  });
  if (!target.empty() && (target.front() == '\'' || target.front() == '"')) target = target.substr(1);
  if (!target.empty() && (target.back() == '\'' || target.back() == '"')) target.pop_back();
  return target;
}

std::string WebView::textOf(const std::string& html) {
  std::string out;
  const std::string low = lower(html);
  bool space = false;
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      for (const char* skip : {"<script", "<style"}) {
        if (low.compare(i, std::char_traits<char>::length(skip), skip) == 0) {
          const std::string close = std::string("</") + (skip + 1);
          const std::size_t end = low.find(close, i);
          // Jumps to the closing tag, which the code below drops like any other tag. Without a
          // closing tag the rest of the page is dropped.
          i = end == std::string::npos ? html.size() : end;
          break;
        }
      }
      const bool block = low.compare(i, 3, "<br") == 0 || low.compare(i, 2, "<p") == 0 ||
                         low.compare(i, 4, "<div") == 0 || low.compare(i, 7, "</title") == 0;
      const std::size_t end = html.find('>', i);
      i = end == std::string::npos ? html.size() : end + 1;
      if (block && !out.empty() && out.back() != '\n') {
        out += '\n';
        space = false;
      }
      continue;
    }
    const char c = html[i++];
    if (std::isspace(static_cast<unsigned char>(c))) {
      // Only notes that a space is due. It is written before the next other character, so a run
      // shrinks to one space and none starts a line or ends the text.
      space = !out.empty() && out.back() != '\n';
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  // Decoded last, so an escaped angle bracket is not taken for a tag and non-breaking spaces
  // survive the collapsing.
  return decodeEntities(out);
}

std::string WebView::resolve(const std::string& base, const std::string& link) {
  if (link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0) return link;
  const std::size_t scheme = base.find("://");
  if (scheme == std::string::npos || link.find(':') != std::string::npos) return link;
  if (link.rfind("//", 0) == 0) return base.substr(0, scheme + 1) + link;
  const std::size_t hostEnd = base.find_first_of("/?#", scheme + 3);
  const std::string origin = base.substr(0, hostEnd);
  if (!link.empty() && link[0] == '/') return origin + link;
  std::string path = hostEnd == std::string::npos ? "/" : base.substr(hostEnd);
  path = path.substr(0, path.find_first_of("?#"));
  // The last segment of the base path gives way to the link: /a/b?x=1 with c becomes /a/c.
  return origin + path.substr(0, path.rfind('/') + 1) + link;
}

void WebView::loadUrl(const std::string& url) {
  redirects_ = 0;
  navigate(url, true);
}

void WebView::navigate(const std::string& url, bool pushHistory) {
  refreshLeft_ = -1;
  if (request_) request_->abort();
  request_.reset();
  // Redirects, refreshes and goBack() pass false, so they leave the page to go back to unchanged.
  if (pushHistory && !url_.empty()) previousUrl_ = url_;
  url_ = url;
  // The request waits for onUpdate(), which lets a pageStarted handler call stop() before anything
  // is sent.
  pendingFetch_ = true;
  pageStarted.raise(url_);
}

void WebView::stop() {
  refreshLeft_ = -1;
  if (request_) request_->abort();
  request_.reset();
  pendingFetch_ = false;
}

void WebView::goBack() {
  if (previousUrl_.empty()) return;
  // History holds a single step and is emptied before navigating, so a second goBack() right after
  // does nothing.
  const std::string back = previousUrl_;
  previousUrl_.clear();
  navigate(back, false);
}

bool WebView::tap() {
  const std::string link = firstLink(pageHtml_);
  if (link.empty()) return false;
  redirects_ = 0;
  navigate(resolve(url_, link), true);
  return true;
}

void WebView::fetch() {
  pendingFetch_ = false;
  request_ = world().module<Net>().get(url_, {fetchTimeoutSeconds, kMaxPageBytes});
}

void WebView::finish() {
  // Taken out first, so loading() is already false for the handlers and a navigation they start is
  // left alone.
  std::shared_ptr<HttpRequest> r = std::move(request_);
  request_.reset();
  if (r->isNetworkError()) {
    pageError.raise(-1, r->error());
    return;
  }
  const int status = r->status();
  if (status >= 300 && status < 400 && !r->location().empty() && redirects_ < kMaxSelfNavigations) {
    ++redirects_;
    navigate(resolve(url_, r->location()), false);
    return;
  }
  pageHtml_ = r->text();
  pageText_ = textOf(pageHtml_);
  redraw();
  pageFinished.raise(status, url_);
  // A pageFinished handler may have begun another navigation, which the old page's refresh would
  // later override. Error pages do not refresh either.
  if (status >= 400 || request_ || pendingFetch_) return;
  double delay = 0;
  const std::string refresh = metaRefresh(pageHtml_, &delay);
  if (!refresh.empty() && redirects_ < kMaxSelfNavigations) {
    refreshUrl_ = resolve(url_, refresh);
    // A delay of 0 still waits for a later update, because onUpdate() runs the countdown before
    // finish().
    refreshLeft_ = delay;
  }
}

void WebView::show(bool, float) {
  visible_ = true;
  redraw();
}

void WebView::hide(bool, float) {
  visible_ = false;
  redraw();
}

void WebView::setFrame(const Frame& frame) {
  // With a reference rectangle still set, the next update would overwrite this frame.
  reference_ = {};
  frame_ = frame;
  redraw();
}

void WebView::setReferenceRect(RectTransform* rect) {
  reference_ = rect ? Ref<GameObject>(&rect->gameObject()) : Ref<GameObject>();
}

RectTransform* WebView::referenceRect() const {
  GameObject* owner = reference_.get();
  return owner ? owner->rectTransform() : nullptr;
}

void WebView::updateFrame() {
  RectTransform* rect = referenceRect();
  UiSystem* ui = world().findModule<UiSystem>();
  if (rect && ui) {
    const auto corners = rect->worldCorners();
    const glm::vec2 topLeft = ui->pixelFromStage({corners[1].x, corners[1].y});
    const glm::vec2 bottomRight = ui->pixelFromStage({corners[3].x, corners[3].y});
    frame_ = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  }
  redraw();
}

bool WebView::contains(glm::vec2 pixelTopDown) const {
  // The left and top edges are inside, the right and bottom ones outside, so an empty frame
  // contains nothing.
  return visible_ && pixelTopDown.x >= frame_.x && pixelTopDown.x < frame_.x + frame_.width &&
         pixelTopDown.y >= frame_.y && pixelTopDown.y < frame_.y + frame_.height;
}

void WebView::onUpdate() {
  // A native view takes the touches inside its frame: a press and release inside it is a tap.
  if (Input* input = world().findModule<Input>(); input && input->touchCount() > 0) {
    const glm::vec2 p = input->touch(0).position;
    // Flips y to count from the top: on a screen 1000 high, a touch at y 900 becomes 100.
    const glm::vec2 topDown{p.x, static_cast<float>(world().screen().height) - p.y};
    if (input->primaryPressed()) pressInside_ = contains(topDown);
    if (input->primaryReleased()) {
      if (pressInside_ && contains(topDown)) tap();
      pressInside_ = false;
    }
  }
  if (refreshLeft_ >= 0) {
    refreshLeft_ -= world().time().deltaTime;
    if (refreshLeft_ < 0) {
      ++redirects_;
      navigate(refreshUrl_, false);
    }
  }
  // Comes after the tap and the refresh, so an address chosen in this update is requested at once.
  if (pendingFetch_) fetch();
  if (request_ && request_->isDone()) finish();
  if (reference_) updateFrame();
}

void WebView::onDestroy() {
  stop();
  // The surface is a separate canvas kept across loads, so it has to be destroyed here.
  if (GameObject* s = surface_.get()) world().destroy(s);
}

void WebView::redraw() {
  UiSystem* ui = world().findModule<UiSystem>();
  const ScreenSize& screen = world().screen();
  const bool onScreen = frame_.width > 0 && frame_.height > 0 && frame_.x < static_cast<float>(screen.width) &&
                        frame_.y < static_cast<float>(screen.height) && frame_.x + frame_.width > 0 &&
                        frame_.y + frame_.height > 0;
  GameObject* surface = surface_.get();
  if (!ui || !visible_ || !onScreen) {
    // Only deactivated, so the same canvas is used again when the view returns.
    if (surface) surface->setActive(false);
    return;
  }
  if (!surface) {
    GameObject* root = ui::canvas(world(), "__webView_" + gameObject().name(), kSurfaceOrder);
    world().keepAcrossLoads(root);
    GameObject* page = ui::node(root, "page");
    Image* bg = ui::image(page, "bg", Color::rgb255(255, 255, 255), {0, 0}, {0, 0});
    bg->gameObject().rectTransform()->stretch();
    Text* text = ui::text(page, "text", "", 20, Color::rgb255(30, 30, 40), {0, 0}, {100, 100});
    text->gameObject().rectTransform()->stretch(6, 6, 6, 6);
    text->setWrap(true);
    text->setRaycastTarget(false);
    surface_ = Ref<GameObject>(root);
    text_ = Ref<Text>(text);
    surface = root;
  }
  surface->setActive(true);
  // Converts pixels to stage units: at scale 2 a frame 600 pixels wide is 300 units wide. A scale
  // of 0 or less is replaced by 1, as the size is divided by it.
  const float scale = ui->stage().scale > 0 ? ui->stage().scale : 1;
  const glm::vec2 centre = ui->stageFromPixel(
      {frame_.x + frame_.width * 0.5f, static_cast<float>(screen.height) - (frame_.y + frame_.height * 0.5f)});
  if (GameObject* page = surface->find("page")) {
    page->rectTransform()->setAnchoredPosition(centre);
    page->rectTransform()->setSizeDelta({frame_.width / scale, frame_.height / scale});
  }
  if (Text* t = text_.get()) t->setText(pageText_);
}

}  // namespace engine
