#pragma once

namespace brelmora {

class FileDialogService;
class MessageService;
class ScreenRegistry;

// The project page: "/project" and its tabs "/project/{tab}". `messages` and `files` answer the
// tabs' yes/no prompts and save dialogs; null uses the host's.
void registerProjectScreens(ScreenRegistry& registry, MessageService* messages = nullptr,
                            FileDialogService* files = nullptr);

}  // namespace brelmora
