// Read before the page is first drawn: where the browser's first language is not English,
// the page may be in another language, so the windows wait for their texts (web/page.js)
// rather than show English for a moment. Which language it is, the core decides.
if (!/^en(?:-|$)/i.test((navigator.languages && navigator.languages[0]) || navigator.language || "en")) {
  document.documentElement.classList.add("pending");
}
