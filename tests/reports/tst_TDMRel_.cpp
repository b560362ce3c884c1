// What every fixed report's module shares: the attendance minutes expression on the database's
// own arithmetic, both forms of the detail band's zebra, the company label and the commit of
// the module's reading when it goes.

#include "tst_RelatorioTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "reportengine/TRptDevices.h"
#include "reports/TDMRel_.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TDMRel_Listagem : public TDMRel_ {
public:
    explicit TDMRel_Listagem(bool pFlag)
    {
        FTabela = new TAbsMemDataSet(this);
        FTabela->FieldDefs().Add(u"A"_s, ftInteger);
        FTabela->CreateDataSet();
        for (int i = 1; i <= 4; ++i) {
            FTabela->Append();
            FTabela->FieldByName(u"A"_s).SetAsInteger(i);
            FTabela->Post();
        }
        Relatorio = NovoRelatorio(u"ppRep_Lista"_s);
        Relatorio->SetDataPipeline(NovoPipeline(u"Pipeline"_s, FTabela));
        TRptBand &detalhe = *Relatorio->Detail();
        if (pFlag)
            ZebraPorFlag(*Relatorio, detalhe, 100);
        else
            ZebraPorCor(detalhe, 100);
    }

    // The fill of each detail row, in print order.
    QList<QColor> Cores()
    {
        TRptPageCache paginas;
        EXPECT_TRUE(Relatorio->Print(paginas));
        QList<QColor> cores;
        for (const TRptItem &item : paginas.Page(0)->Items())
            if (const auto *forma = std::get_if<TRptShapeItem>(&item))
                cores << forma->Brush;
        return cores;
    }

    TAbsMemDataSet *FTabela;
    TRptReport *Relatorio;
};

class RelatorioFixo : public TestSupport::TRelatorioTeste { };

TEST_F(RelatorioFixo, AttendanceMinutesCountEveryMonthAsThirtyDays)
{
    struct TCaso {
        const char *Inicio;
        const char *Fim;
        int Minutos;
    };
    const TCaso casos[] = {
        { "2026-05-10 08:00:30", "2026-05-10 09:15:59", 75 },
        { "2026-05-10 23:30:00", "2026-05-11 00:15:00", 45 },
        { "2026-02-28 23:50:00", "2026-03-01 00:10:00", 2900 },
        { "2026-01-31 23:50:00", "2026-02-01 00:10:00", -1420 },
        { "2025-12-31 23:50:00", "2026-01-01 00:10:00", -1420 },
    };
    for (const TCaso &caso : casos)
        EXPECT_EQ(
            Valor(u"select %1 from (select cast('%2' as timestamp) DATA_INICIAL, cast('%3' as timestamp) "
                  "DATA_FINAL from RDB$DATABASE) ATN"_s.arg(TDMRel_::MinutosAtendimento(u"ATN"_s),
                      QString::fromLatin1(caso.Inicio), QString::fromLatin1(caso.Fim)))
                .AsInteger(),
            caso.Minutos)
            << caso.Inicio;
}

TEST_F(RelatorioFixo, FlagZebraStartsWhiteOnEveryPassAndColourZebraStartsWithTheOtherColour)
{
    const QColor branco(Qt::white);
    const QColor cinza(0xE4, 0xE4, 0xE4);
    TDMRel_Listagem flag(true);
    EXPECT_EQ(flag.Cores(), (QList<QColor> { branco, cinza, branco, cinza }));
    EXPECT_EQ(flag.Cores(), (QList<QColor> { branco, cinza, branco, cinza })) << "a second preview";
    TDMRel_Listagem cor(false);
    EXPECT_EQ(cor.Cores().mid(0, 2), (QList<QColor> { cinza, branco }));
}

TEST_F(RelatorioFixo, CompanyLabelNamesTheConfiguredCompanyOrStaysEmpty)
{
    Executar(
        u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA) values (77, 'NORVIA LTDA', 'NORVIA', 'N')"_s);
    int &empresa = GSysCfg().Geral.CfgDefault().EmpresaId;
    const int anterior = empresa;
    empresa = 77;
    EXPECT_EQ(TDMRel_::EmpresaConfigurada(), u"NORVIA"_s);
    EXPECT_EQ(TDMRel_::EmpresaConfigurada(u"RAZAO_SOCIAL"_s), u"NORVIA LTDA"_s);
    EXPECT_EQ(TDMRel_::EmpresaConfigurada(u"FANTASIA"_s, u"CHK_EMPRESA = 'S'"_s), QString());
    empresa = 78;
    EXPECT_EQ(TDMRel_::EmpresaConfigurada(), QString());
    empresa = anterior;
}

TEST_F(RelatorioFixo, ConditionTextIsAddedOnlyWhenThereIsOne)
{
    EXPECT_EQ(TDMRel_::ComCondicao(u"select 1 from T"_s, QString()), u"select 1 from T"_s);
    EXPECT_EQ(TDMRel_::ComCondicao(u"select 1 from T"_s, u"(A = 1)"_s), u"select 1 from T\nwhere (A = 1)"_s);
}

TEST_F(RelatorioFixo, ModuleGoingAwayEndsItsReading)
{
    const QString abertas
        = u"select count(*) from MON$TRANSACTIONS where MON$TRANSACTION_ID <> CURRENT_TRANSACTION"_s;
    const int antes = Contar(abertas);
    auto modulo = std::make_unique<TDMRel_>();
    TAbsTransaction *transacao = modulo->Trans();
    transacao->StartTransaction();
    transacao->StartTransaction();
    TAbsQuery *leitura = transacao->GetNewAbsQuery();
    leitura->SQL().SetText(u"select count(*) from RDB$DATABASE"_s);
    leitura->Open();
    EXPECT_EQ(Contar(abertas), antes + 1);
    modulo.reset();
    EXPECT_EQ(Contar(abertas), antes);
}

} // namespace
