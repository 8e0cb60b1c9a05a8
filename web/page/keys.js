// Keys as the desktop's virtual-key codes, by the key's place on the keyboard, from the core's tables:
// the codes the page's windows know by name (vk.Enter, vk.F1, ...) and each key event's code.

export const vk = {};
let core = null;

// Takes the tables of the core once its module is loaded, before the first key is handled.
export function useKeyTables(loaded) {
  core = loaded;
  Object.assign(vk, loaded.namedKeys());
}

// The key's virtual-key code; 0 for a key the handheld does not know.
export function virtualKeyOf(event) {
  return core.virtualKey(event.code);
}
