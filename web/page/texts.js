// The page's texts in the browser's language (navigator.languages): English is the source, and the
// table made from the program's translation files (text_table.js) holds German, French and Spanish. A
// text that the table lacks stands in English.

import tables from './text_table.js';

// The first of the browser's languages that the page speaks; none when English comes first.
function chosenLanguage(languages) {
  for (const tag of languages) {
    const primary = tag.toLowerCase().split('-')[0];
    if (primary === 'en') {
      return null;
    }
    if (Object.hasOwn(tables, primary)) {
      return primary;
    }
  }
  return null;
}

const language = chosenLanguage(navigator.languages?.length ? navigator.languages : [navigator.language ?? 'en']);
const table = language === null ? {} : tables[language];
export const pageLanguage = language ?? 'en';

// A text in the page's language, its %1, %2, ... filled with the values, in that order.
export function pageText(text, ...values) {
  const shown = Object.hasOwn(table, text) ? table[text] : text;
  return shown.replace(/%(\d)/g, (placeholder, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : placeholder));
}

// The markup's texts as the translation files hold them: blanks run together, none at the ends.
const spoken = (text) => text.replace(/\s+/g, ' ').trim();

// Translates the page's own markup below root: every text of an element but a key's name (<kbd>), and
// the aria-label and title attributes.
export function translatePage(root) {
  document.documentElement.lang = pageLanguage;
  if (language === null) {
    return;
  }
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT, {
    acceptNode: (node) => (node.parentElement.closest('kbd, script, style') === null && spoken(node.nodeValue) !== ''
      ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT),
  });
  for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
    const text = spoken(node.nodeValue);
    if (Object.hasOwn(table, text)) {
      const [, before, after] = node.nodeValue.match(/^(\s*)[\s\S]*?(\s*)$/);
      node.nodeValue = before + table[text] + after;
    }
  }
  for (const name of ['aria-label', 'title']) {
    for (const element of root.querySelectorAll(`[${name}]`)) {
      element.setAttribute(name, pageText(spoken(element.getAttribute(name))));
    }
  }
}
