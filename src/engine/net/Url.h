#pragma once

#include <string>
#include <string_view>

namespace Engine::Url {

/// Whether `url` is a well-formed http or https address.
bool IsWebLink(const std::string& url);

/// Whether `url` names this machine.
bool IsLoopback(const std::string& url);

/// Whether a secret may be sent to `url`: https anywhere, plain http to this machine only.
bool IsConfidential(const std::string& url);

/// `text` percent-encoded, so that it stays one segment of a path.
std::string Escape(std::string_view text);

}  // namespace Engine::Url
