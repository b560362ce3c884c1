#pragma once
// A screen's picture in words: where each named widget and each caption sits, relative to the
// screen, one line each in a stable order. Two builds of a screen that list the same lines
// look the same to a person, without comparing pixels that depend on the font engine. The
// picture itself is saved beside the test program for a person to look at.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace TestToolkit {

inline QString GeometriaDe(const QWidget &pTela)
{
    QStringList linhas;
    for (const QWidget *filho : pTela.findChildren<QWidget *>()) {
        if (!filho->isVisibleTo(&pTela))
            continue;
        QString nome = filho->objectName();
        const auto *rotulo = qobject_cast<const QLabel *>(filho);
        if (nome.isEmpty() && rotulo && !rotulo->text().isEmpty())
            nome = QStringLiteral("\"%1\"").arg(rotulo->text());
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")))
            continue;
        const QRect r(filho->mapTo(&pTela, QPoint(0, 0)), filho->size());
        linhas << QStringLiteral("%1 %2,%3 %4x%5")
                      .arg(nome)
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height());
    }
    std::sort(linhas.begin(), linhas.end());
    return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Saves "<pNome>.png" and "<pNome>.txt" beside the test program; returns the geometry.
inline QString FotografarTela(QWidget &pTela, const QString &pNome)
{
    const QDir pasta(QCoreApplication::applicationDirPath());
    pTela.grab().save(pasta.filePath(pNome + QStringLiteral(".png")));
    const QString geometria = GeometriaDe(pTela);
    QFile arquivo(pasta.filePath(pNome + QStringLiteral(".txt")));
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(geometria.toUtf8());
    return geometria;
}

// The buttons and labels of pTela whose caption is wider than the room it has, as
// "name: caption"; a person would see those cut off.
inline QStringList TextosCortados(const QWidget &pTela)
{
    QStringList cortados;
    const auto conferir = [&cortados](const QWidget &pControle, const QString &pTexto, int pLargura) {
        if (!pTexto.isEmpty() && pControle.fontMetrics().horizontalAdvance(pTexto) > pLargura)
            cortados << pControle.objectName() + QStringLiteral(": ") + pTexto;
    };
    for (const QAbstractButton *botao : pTela.findChildren<QAbstractButton *>())
        if (botao->isVisibleTo(&pTela))
            conferir(*botao, botao->text(), botao->contentsRect().width());
    for (const QLabel *rotulo : pTela.findChildren<QLabel *>())
        if (rotulo->isVisibleTo(&pTela) && !rotulo->wordWrap() && rotulo->textFormat() != Qt::RichText
            && !rotulo->text().contains(QLatin1Char('<')))
            conferir(*rotulo, rotulo->text(), rotulo->contentsRect().width());
    return cortados;
}

inline QString LerReferencia(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

// Each page of pPaginas chosen by a click on its tab, photographed as "<pPrefixo><caption>"
// and compared with the reference of that name in pPastaReferencias.
inline void EsperarPaginasComoReferencia(
    QWidget &pTela, QTabWidget &pPaginas, const QString &pPrefixo, const QString &pPastaReferencias)
{
    for (int pagina = 0; pagina < pPaginas.count(); ++pagina) {
        QTest::mouseClick(pPaginas.tabBar(), Qt::LeftButton, {}, pPaginas.tabBar()->tabRect(pagina).center());
        ASSERT_EQ(pPaginas.currentIndex(), pagina);
        QCoreApplication::processEvents();
        const QString nome = pPrefixo + pPaginas.tabText(pagina);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(FotografarTela(pTela, nome),
            LerReferencia(pPastaReferencias + QLatin1Char('/') + nome + QStringLiteral(".txt")));
    }
}

} // namespace TestToolkit
