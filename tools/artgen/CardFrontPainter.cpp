/*
 * Paints the parts of a themed card set into an atlas, assembles all 52 finished cards from those
 * parts and returns the JSON that describes the set. Paint drives the work; Compose fetches its
 * parts by sprite name, so they must be in the atlas before the first card is composed. The naming
 * functions serve drawing, lookup and JSON alike, which keeps the three in agreement. Ranks run
 * from 1 to 13 and suits from 0 to 3.
 */
#include "CardFrontPainter.h"

#include "CardMetrics.h"
#include "CourtFigure.h"
#include "JsonText.h"
#include "SuitShapes.h"

namespace {

// Suits 0 and 1 are red, 2 and 3 black.
const Color& SuitColor(const FrontTheme& theme, int suit) {
  return suit <= 1 ? theme.red : theme.black;
}

std::string Rect(int x, int y, int w, int h) {
  return JsonText::List(
      {std::to_string(x), std::to_string(y), std::to_string(w), std::to_string(h)});
}

}  // namespace

std::string CardFrontPainter::RankText(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
  }
}

std::string CardFrontPainter::RankSprite(int rank) { return "rank_" + std::to_string(rank); }

std::string CardFrontPainter::SuitSprite(int suit) { return "suit_" + std::to_string(suit); }

std::string CardFrontPainter::CourtSprite(int rank, int suit) {
  return "court_" + std::to_string(rank) + "_" + std::to_string(suit);
}

// Numbers the cards from 1 to 52, suit by suit: rank 5 of suit 2 is 2 * 13 + 5 = card_31, and rank
// 13 of suit 3 is card_52.
std::string CardFrontPainter::CardSprite(int rank, int suit) {
  return "card_" + std::to_string(suit * 13 + rank);
}

Canvas CardFrontPainter::Face(const FrontTheme& theme) {
  using M = CardMetrics;
  Canvas face(M::Width, M::Height);
  const float w = static_cast<float>(M::Width);
  const float h = static_cast<float>(M::Height);
  face.Fill(Sdf::RoundRect(0.5f, 0.5f, w - 1.0f, h - 1.0f, M::Radius), theme.edge);
  // The face is laid over the edge shape, inset by the edge width, so only a rim of that width
  // stays visible. The corner radius shrinks by the same amount, which keeps the rim even around
  // the corners.
  const float e = 0.5f + theme.edgeWidth;
  face.Fill(Sdf::RoundRect(e, e, w - 2.0f * e, h - 2.0f * e, M::Radius - theme.edgeWidth),
            theme.face);
  if (theme.innerFrame) {
    face.Fill(Sdf::Outline(Sdf::RoundRect(6.0f, 6.0f, w - 12.0f, h - 12.0f, 7.0f), 1.5f),
              theme.frame);
  }
  return face;
}

Canvas CardFrontPainter::Rank(const FrontTheme& theme, int rank) {
  using M = CardMetrics;
  // The sign is drawn in white because Compose multiplies it by the suit colour; one sprite per
  // rank thus serves red and black cards.
  Canvas sign(M::RankW, M::RankH);
  // Caps start near the top of the box, leaving room below for the tails of J and Q.
  text_.Draw(sign, RankText(rank), M::RankW * 0.5f, 2.0f + theme.rankCap * 0.5f, theme.rankCap,
             M::RankW - 6.0f, Color::White(), theme.boldRank);
  return sign;
}

Canvas CardFrontPainter::Suit(const FrontTheme& theme, int suit) {
  const float size = static_cast<float>(CardMetrics::PictureSize);
  Canvas sign(CardMetrics::PictureSize, CardMetrics::PictureSize);
  // A margin of 6% on each side leaves 88% for the sign. Unlike the rank it carries its final
  // colour here, so it must be drawn without a tint.
  sign.Fill(SuitShapes::In(suit, size * 0.06f, size * 0.06f, size * 0.88f),
            SuitColor(theme, suit));
  return sign;
}

Canvas CardFrontPainter::Court(const FrontTheme& theme, int rank, int suit) {
  const int size = CardMetrics::PictureSize;
  const float s = static_cast<float>(size);
  const Color& color = SuitColor(theme, suit);
  Canvas picture(size, size);
  // Each style frames the figure in its own way; the figure is cut off at the frame's inside.
  switch (theme.court) {
    case FrontTheme::Court::Outline: {
      const Sdf::Shape inside = Sdf::RoundRect(5.0f, 5.0f, s - 10.0f, s - 10.0f, 14.0f);
      picture.Fill(inside, color.WithAlpha(0.08f));
      CourtFigure::Draw(picture, rank, suit, 8.0f, 10.0f, s - 16.0f, inside,
                        {color, theme.face, theme.face, theme.gold, color});
      // Drawn after the figure, so the frame lies over the figure where they meet.
      picture.Fill(Sdf::Outline(Sdf::RoundRect(6.5f, 6.5f, s - 13.0f, s - 13.0f, 13.0f), 3.0f),
                   color.WithAlpha(0.85f));
      break;
    }
    case FrontTheme::Court::Filled: {
      const Sdf::Shape inside = Sdf::RoundRect(4.0f, 4.0f, s - 8.0f, s - 8.0f, 18.0f);
      picture.Fill(inside, color);
      // The colours change places against the other two styles: white comes first and the suit
      // colour second, because the figure stands on a ground of the suit colour.
      CourtFigure::Draw(picture, rank, suit, 8.0f, 9.0f, s - 16.0f, inside,
                        {Color::White(), color, color.Mix(Color::White(), 0.78f), theme.gold, color});
      break;
    }
    case FrontTheme::Court::Framed: {
      // The figure is held to this smaller inner box, while the faint accent ground below reaches
      // out to the outer frame.
      const Sdf::Shape inside = Sdf::RoundRect(12.0f, 12.0f, s - 24.0f, s - 24.0f, 6.0f);
      picture.Fill(Sdf::RoundRect(4.0f, 4.0f, s - 8.0f, s - 8.0f, 10.0f),
                   theme.accent.WithAlpha(0.10f));
      CourtFigure::Draw(picture, rank, suit, 14.0f, 15.0f, s - 28.0f, inside,
                        {color, theme.face, theme.face, theme.gold, color});
      picture.Fill(Sdf::Outline(Sdf::RoundRect(5.0f, 5.0f, s - 10.0f, s - 10.0f, 10.0f), 2.5f),
                   theme.accent);
      picture.Fill(Sdf::Outline(Sdf::RoundRect(11.0f, 11.0f, s - 22.0f, s - 22.0f, 6.0f), 1.5f),
                   theme.accent.WithAlpha(0.8f));
      break;
    }
  }
  return picture;
}

// The atlas must already hold the face, the rank, the suit and, from rank 11 up, the court
// picture; Sprite throws if one is absent.
Canvas CardFrontPainter::Compose(const FrontTheme& theme, const AtlasBuilder& atlas, int rank,
                                 int suit) {
  // Laid out the way the card view stacks its four images, so a composed face and a card
  // drawn from the parts look the same.
  using M = CardMetrics;
  Canvas card(M::Width, M::Height);
  card.Draw(atlas.Sprite("face"), 0, 0, M::Width, M::Height);
  // The only tinted layer: white times the suit colour gives the suit colour.
  card.Draw(atlas.Sprite(RankSprite(rank)), M::RankX, M::RankY, M::RankW, M::RankH,
            SuitColor(theme, suit));
  card.Draw(atlas.Sprite(SuitSprite(suit)), M::SuitX, M::SuitY, M::SuitW, M::SuitH);
  // Ranks 1 to 10 show the suit sign again, scaled to the main box; 11 to 13 show their court
  // picture.
  const std::string main = rank >= 11 ? CourtSprite(rank, suit) : SuitSprite(suit);
  card.Draw(atlas.Sprite(main), M::MainX, M::MainY, M::MainW, M::MainH);
  return card;
}

// Sprite names do not include the theme, so each theme needs an atlas of its own; a second call on
// the same one throws.
std::string CardFrontPainter::Paint(const FrontTheme& theme, AtlasBuilder& atlas) {
  using M = CardMetrics;
  // Only the face gets a slice border, 20 pixels on each side; the other sprites keep zeros.
  atlas.Add("face", Face(theme), {20, 20, 20, 20});
  std::vector<std::string> nums;
  for (int rank = 1; rank <= 13; ++rank) {
    atlas.Add(RankSprite(rank), Rank(theme, rank));
    // List order matters to whoever reads the JSON by position: rank r stands at index r - 1.
    nums.push_back(RankSprite(rank));
  }
  std::vector<std::string> suits;
  for (int suit = 0; suit < 4; ++suit) {
    atlas.Add(SuitSprite(suit), Suit(theme, suit));
    suits.push_back(SuitSprite(suit));
  }
  std::vector<std::string> courts;
  // Grouped by rank, then suit, so a court picture stands at (rank - 11) * 4 + suit: rank 12 of
  // suit 2 is at 1 * 4 + 2 = 6.
  for (int rank = 11; rank <= 13; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      atlas.Add(CourtSprite(rank, suit), Court(theme, rank, suit));
      courts.push_back(CourtSprite(rank, suit));
    }
  }
  std::vector<std::string> cards;
  // Here the suit is the outer loop, so that the list follows the card numbers: card_n stands at
  // index n - 1.
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      // Compose returns a canvas of its own before Add stores it, so reading from the atlas that
      // is being filled does no harm.
      atlas.Add(CardSprite(rank, suit), Compose(theme, atlas, rank, suit));
      cards.push_back(CardSprite(rank, suit));
    }
  }

  std::string json = "{\n";
  json += "\"Theme\":" + JsonText::Quote(theme.name) + ",\n";
  json += "\"Atlas\":" + JsonText::Quote(atlas.Name()) + ",\n";
  json += "\"Face\":\"face\",\n";
  json += "\"Nums\":" + JsonText::QuotedList(nums) + ",\n";
  json += "\"Suits\":" + JsonText::QuotedList(suits) + ",\n";
  json += "\"JQKs\":" + JsonText::QuotedList(courts) + ",\n";
  json += "\"Red\":" + JsonText::Quote(theme.red.ToHex()) + ",\n";
  json += "\"Black\":" + JsonText::Quote(theme.black.ToHex()) + ",\n";
  json += "\"Cards\":" + JsonText::QuotedList(cards) + ",\n";
  // These are the same boxes Compose draws into, so a reader can stack the separate parts exactly
  // as in the finished cards. As the last member it ends without a comma.
  json += "\"Layout\":{\"Width\":" + std::to_string(M::Width) +
          ",\"Height\":" + std::to_string(M::Height) +
          ",\"Rank\":" + Rect(M::RankX, M::RankY, M::RankW, M::RankH) +
          ",\"Suit\":" + Rect(M::SuitX, M::SuitY, M::SuitW, M::SuitH) +
          ",\"Main\":" + Rect(M::MainX, M::MainY, M::MainW, M::MainH) + "}\n";
  json += "}\n";
  return json;
}
