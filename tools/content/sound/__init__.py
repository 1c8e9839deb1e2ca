"""Turns sound recipes and scores into audio clips and the libraries that name them."""
