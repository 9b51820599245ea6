// Shows what the first preview does not need once the frame shows its first page: the style list's
// pictures, the gallery and the fonts' notices, which the page's head carries in a comment.

function showStylePictures() {
  const addresses = JSON.parse(document.getElementById('StylePictures').text);
  const pictures = [...document.querySelectorAll('#style-list [data-style] img')];
  pictures.forEach((picture, index) => (picture.src = addresses[index]));
  // A picture that does not decode keeps its empty slot; the list works without it.
  return Promise.all(pictures.map((picture) => picture.decode().catch(() => {})));
}

// The notices' comment holds the text whole between a line break after "<!--" and one before "-->".
function showNotices() {
  const comment = [...document.head.childNodes].find((node) => node.nodeType === Node.COMMENT_NODE);
  document.querySelector('#Notices .notices-text').textContent = comment.data.slice(1, -1);
}

async function showLaterParts() {
  await firstPreviewShown;
  showNotices();
  document.getElementById('Gallery').hidden = false;
  document.querySelector('.notices').hidden = false;
  await showStylePictures();
}
