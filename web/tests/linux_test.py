# SPDX-FileCopyrightText: 2027 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's window beside the Linux program's, each as it starts: the client areas the same
size and the same picture, bar the letters' edges (the browser places them at other fractions
of a pixel) and the year field's frame and caret (in the page the window has the keyboard; the
Linux window, on a display without a window manager, does not). Leaves linux.png, web.png, the
difference and all three side by side (beside-linux.png) for a person to look at."""

import os
import shutil
import subprocess

import page

# Of the 399 x 318 pixels, how many may differ by more than a tenth of their range: the
# letters' edges and the year field's frame and caret are about 0.7 %. Another face, a
# control out of place or another colour is several times that.
FUZZ = "10%"
MOST = 1500


def test(folder, program, project, shots):
    for tool in ("Xvfb", "xdotool", "import", "compare", "convert", "identify"):
        if shutil.which(tool) is None:
            page.skip(f"{tool} is not installed (xvfb, xdotool, imagemagick)")
    os.makedirs(shots, exist_ok=True)
    linux, web = os.path.join(shots, "linux.png"), os.path.join(shots, "web.png")
    difference, beside = os.path.join(shots, "linux-web-difference.png"), os.path.join(shots, "beside-linux.png")
    started = subprocess.run(["bash", os.path.join(project, "tools/start-headless"), program, linux],
                             capture_output=True, text=True, timeout=90, check=False)
    page.check(started.returncode == 0, f"the Linux program's screenshot: {started.stderr}")
    with page.serve(folder) as (origin, _), page.Page(origin, "nl-NL") as p:
        p.save_client_area(web)
    sizes = [subprocess.run(["identify", "-format", "%wx%h", image], capture_output=True, text=True,
                            check=True).stdout for image in (linux, web)]
    page.check(sizes[0] == sizes[1], f"the Linux window's client area is {sizes[0]}, the page's {sizes[1]}")
    # compare says how many pixels differ on its error output, and exits 1 when any do.
    compared = subprocess.run(["compare", "-metric", "AE", "-fuzz", FUZZ, linux, web, difference],
                              capture_output=True, text=True, check=False)
    page.check(compared.returncode in (0, 1), f"compare: {compared.stderr}")
    differing = int(float(compared.stderr.split()[0]))
    subprocess.run(["convert", linux, web, difference, "+append", beside], check=True)
    width, height = map(int, sizes[0].split("x"))
    print(f"{differing} of {width * height} pixels differ by more than {FUZZ} ({beside})")
    page.check(differing <= MOST, f"{differing} pixels differ from the Linux window's, more than {MOST}")


if __name__ == "__main__":
    page.main(test)
