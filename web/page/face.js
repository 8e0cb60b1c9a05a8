// The handheld's window on the page: a canvas in the skin's pixels, drawn by the core's drawing
// commands, and shown scaled to fit the viewport.

const Colours = 1;
const Area = 2;
const Draw = 3;
const KeyOut = 4;
const Stretched = 1;
const Centred = 2;

// A colour 0x00BBGGRR as the canvas takes it.
function cssColour(colour) {
  return `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;
}

function intersection(a, b) {
  const left = Math.max(a[0], b[0]);
  const top = Math.max(a[1], b[1]);
  const right = Math.min(a[0] + a[2], b[0] + b[2]);
  const bottom = Math.min(a[1] + a[3], b[1] + b[3]);
  return right > left && bottom > top ? [left, top, right - left, bottom - top] : null;
}

export class FaceCanvas {
  constructor(canvas, pictures) {
    this.canvas = canvas;
    this.pictures = pictures;
    this.context = canvas.getContext('2d', { willReadFrequently: true });
    this.fullscreen = false;
    this.factor = 1;
    this.redraws = 0; // drawn areas, for the page's benchmark
    this.shown = false;
    this.mayShow = () => true;
    window.addEventListener('resize', () => {
      this.fit();
      if (this.fullscreen) {
        this.onScreenTurned?.();
      }
    });
  }

  // The screen is the viewport: in full screen, the screen.
  screenWidth() { return window.innerWidth; }
  screenHeight() { return window.innerHeight; }

  // The factor a full-screen layout was made for.
  zoom(factor) {
    this.factor = factor;
    this.fit();
  }

  resize(width, height) {
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
      this.context = this.canvas.getContext('2d', { willReadFrequently: true });
    }
    this.fit();
  }

  // In a window scaled to the viewport in both directions, never beyond the skin's pixels where a mouse
  // points; on a touch screen the device grows to fill it. Full screen at the layout's factor.
  fit() {
    const { width, height } = this.canvas;
    if (width === 0 || height === 0) {
      return;
    }
    const fits = Math.min(window.innerWidth / width, window.innerHeight / height);
    const touch = window.matchMedia('(pointer: coarse)').matches;
    const scale = this.fullscreen ? this.factor : touch ? fits : Math.min(fits, 1);
    this.canvas.style.width = `${width * scale}px`;
    this.canvas.style.height = `${height * scale}px`;
  }

  // The core's commands: each area is filled with the background, the images that reach into it are
  // drawn in stacking order clipped to it and to their own rectangles, and in windowed mode every
  // pixel of the key colour is then made see-through.
  draw(commands) {
    const context = this.context;
    context.imageSmoothingEnabled = false;
    let background = 0;
    let key = 0;
    let area = null;
    for (let i = 0; i < commands.length;) {
      switch (commands[i]) {
        case Colours:
          background = commands[i + 1];
          key = commands[i + 2];
          i += 4;
          break;
        case Area:
          area = [commands[i + 1], commands[i + 2], commands[i + 3], commands[i + 4]];
          context.fillStyle = cssColour(background);
          context.fillRect(...area);
          ++this.redraws;
          i += 5;
          break;
        case Draw: {
          const rect = [commands[i + 2], commands[i + 3], commands[i + 4], commands[i + 5]];
          this.drawPicture(commands[i + 1], rect, commands[i + 6], intersection(rect, area));
          i += 7;
          break;
        }
        case KeyOut:
          this.keyOut(area, key);
          i += 1;
          break;
        default:
          return;
      }
    }
    if (!this.shown && this.mayShow()) {
      this.shown = true;
      this.canvas.hidden = false;
      performance.mark('brelko-first-frame');
      this.onFirstFrame?.();
    }
  }

  drawPicture(handle, rect, placement, clip) {
    const source = this.pictures.source(handle);
    if (source === null || clip === null) {
      return;
    }
    const context = this.context;
    context.save();
    context.beginPath();
    context.rect(...clip);
    context.clip();
    const [left, top, width, height] = rect;
    if (placement === Stretched) {
      context.drawImage(source, left, top, width, height);
    } else if (placement === Centred) {
      context.drawImage(source, left + Math.trunc((width - source.width) / 2),
        top + Math.trunc((height - source.height) / 2));
    } else {
      context.drawImage(source, left, top);
    }
    context.restore();
  }

  keyOut(area, key) {
    const image = this.context.getImageData(...area);
    const pixels = image.data;
    const red = key & 0xff;
    const green = (key >> 8) & 0xff;
    const blue = (key >> 16) & 0xff;
    for (let p = 0; p < pixels.length; p += 4) {
      if (pixels[p] === red && pixels[p + 1] === green && pixels[p + 2] === blue && pixels[p + 3] === 255) {
        pixels[p + 3] = 0;
        pixels[p] = pixels[p + 1] = pixels[p + 2] = 0;
      }
    }
    this.context.putImageData(image, area[0], area[1]);
  }

  // The point of a pointer event in the skin's pixels.
  pointOf(event) {
    const bounds = this.canvas.getBoundingClientRect();
    return [
      Math.floor((event.clientX - bounds.left) * this.canvas.width / bounds.width),
      Math.floor((event.clientY - bounds.top) * this.canvas.height / bounds.height),
    ];
  }
}
