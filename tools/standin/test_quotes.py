"""The stand-in quote answer: the service's shape, and a rate for every pair of the catalogue."""
import json
import os
import re
import sys
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import quotes  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def request(pair):
    statement = urllib.parse.quote(f'select * from yahoo.finance.xchange where pair in ("{pair}")', safe="*")
    return f"q={statement}&format=json&env=store://datatables.org/alltableswithkeys&callback="


class QuoteAnswer(unittest.TestCase):
    def test_every_pair_of_the_catalogue_has_a_rate(self):
        with open(os.path.join(ROOT, "dao", "currencies.xml"), encoding="utf-8") as f:
            codes = [t[:3] for t in re.findall(r"<titulo>([^<]*)</titulo>", f.read())]
        self.assertEqual(len(codes), 34)
        for source in codes:
            for target in codes:
                rate = quotes.answer(request(source + target))["query"]["results"]["rate"]
                self.assertEqual(rate["id"], source + target)
                self.assertGreater(float(rate["Rate"]), 0, source + target)
                if source == target:
                    self.assertEqual(rate["Rate"], "1.0000")

    def test_shape_of_an_answer(self):
        answer = json.loads(json.dumps(quotes.answer(request("USDBRL"))))
        self.assertEqual(answer["query"]["count"], 1)
        self.assertEqual(answer["query"]["results"]["rate"]["Rate"], "5.4200")
        self.assertEqual(answer["query"]["results"]["rate"]["Name"], "USD/BRL")

    def test_unknown_code_and_missing_pair(self):
        self.assertEqual(quotes.answer(request("USDXXX"))["query"]["results"]["rate"]["Rate"], "N/A")
        self.assertIsNone(quotes.answer("format=json")["query"]["results"])


if __name__ == "__main__":
    unittest.main()
