"""Assembles the window database from {"window": ID, ...} entries; see docs/windows.md."""

ORDER = 40

RECORD_KEYS = {"windowType", "prefabPath", "animations", "connections", "level", "cantGoBack", "clearHistory",
               "resetAtHide", "specificPreload", "priority", "canBeDismissed", "allowedWindows",
               "forbiddenWindows", "NavigationQueueAction", "effect"}


def kit_animations(kind):
    return [{"animationContext": context, "windowId": "None", "animationClipResourcesPath": f"Kit_{kind}{context}"}
            for context in ("Entry", "Exit")]


def record_of(entry):
    """A window is a popup unless it gives its level in the flow of screens."""
    is_screen = entry.data.get("windowType", "Navigation" if "level" in entry.data else "Popup") == "Navigation"
    record = {"windowId": entry.name, "prefabPath": entry.name, "canBeDismissed": True}
    if is_screen:
        record.update(windowType="Navigation", animations=kit_animations("Screen"))
    else:
        record.update(windowType="Popup", animations=kit_animations("Popup"), effect="PopupBlur")
    record.update((key, value) for key, value in entry.data.items() if key in RECORD_KEYS)
    return record


def run(project):
    records = []
    for entry in project.take("window"):
        records.append(record_of(entry))
        template = {key: value for key, value in entry.data.items() if key not in RECORD_KEYS | {"window"}}
        if template:
            project.add(entry.source, {"template": entry.name, **template})

    # The manager activates a window when it shows it; one that is only preloaded must stay asleep.
    addresses = {record["prefabPath"] for record in records}
    for entry in project.entries:
        if entry.kind == "template" and entry.name in addresses:
            entry.data["active"] = False

    screens = [record["windowId"] for record in records if record["windowType"] == "Navigation"]
    for record in records:
        if record["windowType"] == "Navigation":
            record.setdefault("connections", [screen for screen in screens if screen != record["windowId"]])
    project.add("windows/manager.json", {"text": "WindowManagerDatabase.json", "body": {"windowsData": records}})
