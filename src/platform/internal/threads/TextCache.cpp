#include "platform/internal/threads/TextCache.h"

namespace BPrivate {

std::string TextCache::Get()
{
  std::lock_guard lock(mutex);
  return text;
}

void TextCache::Set(std::string value)
{
  std::lock_guard lock(mutex);
  text = std::move(value);
}

void TextCache::SetPending(std::string value)
{
  std::lock_guard lock(mutex);
  text = std::move(value);
  pending++;
}

void TextCache::Delivered()
{
  std::lock_guard lock(mutex);
  pending--;
}

void TextCache::FromWidget(std::string value)
{
  std::lock_guard lock(mutex);
  if (pending == 0)
    text = std::move(value);
}

}  // namespace BPrivate
