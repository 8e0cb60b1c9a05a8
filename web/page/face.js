// The handheld's window on the page: a canvas drawn by the core's drawing commands in the skin's pixels,
// holding as many of its own pixels per skin pixel as the face's density (1 to 4, as many as the screen
// shows of a skin pixel, where the skin brings pictures of that density), and shown scaled to fit the
// viewport.

// The core's drawing commands, each followed by its numbers (web/page_window.cpp).
const Fill = 1;
const Draw = 2;
const KeyOut = 3;
const Faded = 4;
const Shadow = 5;

// A colour 0x00BBGGRR as the canvas takes it.
function cssColour(colour) {
  return `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;
}

export class FaceCanvas {
  constructor(canvas, pictures) {
    this.canvas = canvas;
    this.pictures = pictures;
    this.context = canvas.getContext('2d', { willReadFrequently: true });
    this.fullscreen = false;
    this.factor = 1;
    this.turned = false; // shown a quarter turn anticlockwise, its top to the screen's left
    this.deviceWidth = 0; // the windowed layout's width: the handheld's own
    this.width = 0; // the face's size in skin pixels
    this.height = 0;
    this.density = 1;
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

  // A phone held upright is narrower than the handheld: there it is shown turned a quarter, as large as
  // the screen's length allows, and upright to a visitor who turns the phone. A screen as wide as the
  // handheld shows it upright.
  turns() {
    const touch = window.matchMedia('(pointer: coarse)').matches;
    return touch && window.innerHeight > window.innerWidth && window.innerWidth < this.deviceWidth;
  }

  // The screen is the viewport, across and down as the handheld stands on it: in full screen, the
  // screen.
  screenWidth() { return this.turns() ? window.innerHeight : window.innerWidth; }
  screenHeight() { return this.turns() ? window.innerWidth : window.innerHeight; }

  // The factor a full-screen layout was made for.
  zoom(factor) {
    this.factor = factor;
    this.fit();
  }

  resize(width, height, density = 1) {
    if (!this.fullscreen) {
      this.deviceWidth = width;
    }
    this.width = width;
    this.height = height;
    this.density = density;
    if (this.canvas.width !== width * density || this.canvas.height !== height * density) {
      this.canvas.width = width * density;
      this.canvas.height = height * density;
      this.context = this.canvas.getContext('2d', { willReadFrequently: true });
    }
    this.context.setTransform(density, 0, 0, density, 0, 0);
    this.fit();
  }

  // How many CSS pixels a skin pixel takes: in a window scaled to the viewport in both directions,
  // never beyond the skin's pixels where a mouse points; on a touch screen the device grows to fill it.
  // Full screen at the layout's factor.
  scale() {
    const fits = Math.min(this.screenWidth() / this.width, this.screenHeight() / this.height);
    const touch = window.matchMedia('(pointer: coarse)').matches;
    return this.fullscreen ? this.factor : touch ? fits : Math.min(fits, 1);
  }

  // Screen pixels per skin pixel besides the layout's own factor, which the core counts itself: the
  // device's pixel ratio, in a window times the scale the face is shown at. Before the first layout, the
  // pixel ratio alone.
  pixelRatio() {
    const ratio = window.devicePixelRatio || 1;
    return this.fullscreen || this.width === 0 ? ratio : ratio * this.scale();
  }

  // The density the face needs to be as sharp as the screen shows it: its screen pixels per skin pixel
  // rounded up, 1 to 4, as the core works it out from pixelRatio.
  neededDensity() {
    const perSkinPixel = this.pixelRatio() * (this.fullscreen ? this.factor : 1);
    return Math.min(4, Math.max(1, Math.ceil(perSkinPixel - 1e-6)));
  }

  fit() {
    const { width, height } = this;
    if (width === 0 || height === 0) {
      return;
    }
    this.turned = this.turns();
    const scale = this.scale();
    this.canvas.style.width = `${width * scale}px`;
    this.canvas.style.height = `${height * scale}px`;
    this.canvas.style.transform = this.turned ? 'rotate(-90deg)' : '';
    this.onFit?.();
  }

  // The core's commands: fill an area, draw a picture over a target clipped to a rectangle, key a
  // colour out of an area.
  draw(commands) {
    const context = this.context;
    context.imageSmoothingEnabled = false;
    for (let i = 0; i < commands.length;) {
      const [left, top, width, height] = commands.subarray(i + 1, i + 5);
      switch (commands[i]) {
        case Fill:
          context.fillStyle = cssColour(commands[i + 5]);
          context.fillRect(left, top, width, height);
          ++this.redraws;
          i += 6;
          break;
        case Draw:
          this.drawPicture(commands[i + 1], commands.subarray(i + 2, i + 6), commands.subarray(i + 6, i + 10));
          i += 10;
          break;
        case KeyOut:
          this.keyOut([left, top, width, height], commands[i + 5]);
          i += 6;
          break;
        case Faded:
          this.drawPicture(commands[i + 1], commands.subarray(i + 2, i + 6), commands.subarray(i + 6, i + 10),
            commands[i + 10] / 1000);
          i += 11;
          break;
        case Shadow:
          this.drawShadow(commands[i + 1], commands.subarray(i + 2, i + 6), commands.subarray(i + 6, i + 10),
            commands[i + 10] / 1000, commands[i + 11]);
          i += 12;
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

  drawPicture(handle, [left, top, width, height], [clipLeft, clipTop, clipWidth, clipHeight], opacity = 1) {
    const source = this.pictures.source(handle);
    if (source === null) {
      return;
    }
    const context = this.context;
    context.save();
    context.beginPath();
    context.rect(clipLeft, clipTop, clipWidth, clipHeight);
    context.clip();
    context.globalAlpha = opacity;
    context.drawImage(source, left, top, width, height);
    context.restore();
  }

  // A segment's shadow: its picture's silhouette in black, blurred by about blur skin pixels, over the
  // shadow's rectangle less the blur on each side. Each picture's silhouette is made once.
  drawShadow(handle, [left, top, width, height], [clipLeft, clipTop, clipWidth, clipHeight], opacity, blur) {
    const source = this.pictures.source(handle);
    if (source === null) {
      return;
    }
    this.silhouettes ??= new WeakMap();
    let silhouette = this.silhouettes.get(source);
    if (silhouette === undefined) {
      silhouette = new OffscreenCanvas(source.width, source.height);
      const drawing = silhouette.getContext('2d');
      drawing.drawImage(source, 0, 0);
      drawing.globalCompositeOperation = 'source-in';
      drawing.fillStyle = 'black';
      drawing.fillRect(0, 0, source.width, source.height);
      this.silhouettes.set(source, silhouette);
    }
    const context = this.context;
    context.save();
    context.beginPath();
    context.rect(clipLeft, clipTop, clipWidth, clipHeight);
    context.clip();
    context.globalAlpha = opacity;
    // The filter's length is in the canvas's own pixels; a box blurred twice spreads as about 0.8 of it.
    context.filter = `blur(${0.8 * blur * this.density}px)`;
    context.imageSmoothingEnabled = true;
    context.drawImage(silhouette, left + blur, top + blur, width - 2 * blur, height - 2 * blur);
    context.restore();
  }

  // The key colour is keyed out of the canvas's own pixels, of the density's pictures.
  keyOut(area, key) {
    const [left, top, width, height] = area.map((side) => side * this.density);
    const image = this.context.getImageData(left, top, width, height);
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
    this.context.putImageData(image, left, top);
  }

  // The point of a pointer event in the skin's pixels, and a rectangle of the skin's pixels in the
  // viewport's, across a quarter turn.
  pointOf(event) {
    const bounds = this.canvas.getBoundingClientRect();
    if (!this.turned) {
      return [
        Math.floor((event.clientX - bounds.left) * this.width / bounds.width),
        Math.floor((event.clientY - bounds.top) * this.height / bounds.height),
      ];
    }
    return [
      Math.floor((bounds.bottom - event.clientY) * this.width / bounds.height),
      Math.floor((event.clientX - bounds.left) * this.height / bounds.width),
    ];
  }

  viewportRect([left, top, width, height]) {
    const bounds = this.canvas.getBoundingClientRect();
    if (!this.turned) {
      const scale = bounds.width / this.width;
      return [bounds.left + left * scale, bounds.top + top * scale, width * scale, height * scale];
    }
    const scale = bounds.height / this.width;
    return [bounds.left + top * scale, bounds.bottom - (left + width) * scale, height * scale, width * scale];
  }
}
