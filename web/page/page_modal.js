// Modal boxes of the page, as the windows' About and error boxes are modal: while one is open the
// controls beneath it are inert, and Tab keeps the focus among the box's own controls.

let openBox = null;
let inertControls = [];
let focusBefore = null;

const focusableIn = (box) =>
  [...box.querySelectorAll('button, textarea, input, [tabindex]')].filter(
    (control) => control.tabIndex >= 0 && !control.disabled,
  );

// Opens the box over the window: everything else in the window stops taking the mouse and the
// keyboard, and the focus goes to the given control of the box.
function openModal(box, focusTarget) {
  if (openBox && openBox !== box) closeModal(openBox);
  box.hidden = false;
  openBox = box;
  focusBefore = document.activeElement;
  inertControls = [...box.parentElement.children].filter((control) => control !== box && !control.inert);
  for (const control of inertControls) control.inert = true;
  focusTarget.focus();
}

// Closes the box; the focus goes back to the control that had it before.
function closeModal(box) {
  if (openBox !== box) return false;
  box.hidden = true;
  for (const control of inertControls) control.inert = false;
  inertControls = [];
  openBox = null;
  focusBefore?.focus?.();
  focusBefore = null;
  return true;
}

// Tab and Shift+Tab go round the open box's controls and never leave it.
document.addEventListener('keydown', (event) => {
  if (!openBox || event.key !== 'Tab') return;
  event.preventDefault();
  const controls = focusableIn(openBox);
  if (controls.length === 0) return;
  const step = event.shiftKey ? -1 : 1;
  const next = (controls.indexOf(document.activeElement) + step + controls.length) % controls.length;
  controls[next].focus();
});
