#include "core/TPN_Date.h"

#include "AmbienteToolkit.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "widgets/TPNControles.h"

#include <QDate>

#include <gtest/gtest.h>

TEST(TPN_Date_Pesquisa, TheConfiguredPeriodFillsBothEdits)
{
    TestToolkit::Iniciar();
    TSysCfgGlobals::INICIALIZAR();
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    auto antes = [](int pDias) {
        return QDate::currentDate().addDays(-pDias).toString(QStringLiteral("dd/MM/yyyy"));
    };
    const struct {
        TDataPadrao Periodo;
        QString Inicial;
        QString Final;
    } casos[] = {
        { TDataPadrao::TEmBranco, QString(), QString() },
        { TDataPadrao::TTrintaDias, antes(30), hoje },
        { TDataPadrao::TSessenta, antes(60), hoje },
        { TDataPadrao::TCentOitenta, antes(180), hoje },
    };
    for (const auto &caso : casos) {
        GSysCfg().Geral.CfgDefault().PesquisaDataPadrao = caso.Periodo;
        TPNMaskEdit inicial;
        TPNMaskEdit final;
        inicial.setText(QStringLiteral("x"));
        final.setText(QStringLiteral("y"));
        TPN_Date::GetPesquisaPadrao(&inicial, &final);
        EXPECT_EQ(inicial.text(), caso.Inicial);
        EXPECT_EQ(final.text(), caso.Final);
        EXPECT_EQ(inicial.Tag(), -998);
        EXPECT_EQ(final.Tag(), -998);
    }
}
