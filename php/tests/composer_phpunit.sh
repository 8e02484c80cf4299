#!/bin/sh
# The package as an application gets it: composer install from a path
# repository with Packagist off and no network, then PHPUnit on php/tests
# through the application's autoloader.
#   composer_phpunit.sh PACKAGE_DIR WORK_DIR VERSION PHP COMPOSER PHPUNIT
set -eu
package=$1 work=$2 version=$3 php=$4 composer=$5 phpunit=$6
app=$work/app
rm -rf "$app"
mkdir -p "$app"
cat >"$app/composer.json" <<JSON
{
    "name": "numvox/scratch-app",
    "repositories": [
        {"packagist.org": false},
        {"type": "path", "url": "$package",
         "options": {"symlink": false, "versions": {"numvox/numvox": "$version"}}}
    ],
    "require": {"numvox/numvox": "$version"}
}
JSON
COMPOSER_HOME=$work/composer-home COMPOSER_CACHE_DIR=$work/composer-cache COMPOSER_DISABLE_NETWORK=1 \
  COMPOSER_ALLOW_SUPERUSER=1 "$php" "$composer" install --working-dir="$app" --no-interaction --no-progress \
  --quiet
NUMVOX_APP=$app "$php" "$phpunit" --bootstrap "$package/tests/bootstrap.php" --do-not-cache-result \
  --colors=never "$package/tests"
