// The page's screenshot: the handheld's canvas as drawn, its see-through parts clear, downloaded as a
// PNG named for the time it was taken, as the desktop names the file it writes.

function twoDigits(number) {
  return String(number).padStart(2, '0');
}

// "Brelko 2026-12-31 10-42-05.png", in local time.
export function screenshotName(taken) {
  const date = `${taken.getFullYear()}-${twoDigits(taken.getMonth() + 1)}-${twoDigits(taken.getDate())}`;
  const time = `${twoDigits(taken.getHours())}-${twoDigits(taken.getMinutes())}-${twoDigits(taken.getSeconds())}`;
  return `Brelko ${date} ${time}.png`;
}

// Downloads the canvas's picture; its file's name, or null when the browser could not make it.
export async function downloadScreenshot(canvas, taken) {
  const picture = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  if (picture === null) {
    return null;
  }
  const name = screenshotName(taken);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(picture);
  link.download = name;
  link.click();
  // The download has its own copy once it has started.
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  return name;
}
