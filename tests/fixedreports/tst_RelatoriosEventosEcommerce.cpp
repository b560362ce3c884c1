// The support events, disk quota and domain list reports on a real database: which rows each
// filter lets through, the texts the layouts print, and the rows the unsound data of a quota of
// 0 MB could have broken.

#include "ListasTeste.h"

#include "core/Rtl_DateTime.h"
#include "fixedreports/TmDMRel_Cotas.h"
#include "fixedreports/TmDMRel_Eventos.h"
#include "fixedreports/TmDMRel_ListaDominio.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestListas;

namespace {

class RelatorioEventos : public TListasTeste {
protected:
    void SetUp() override
    {
        TListasTeste::SetUp();
        Executar(u"insert into EVENTO (ID, DESCRICAO) values (1, 'LIGACAO')"_s);
        Executar(u"insert into EVENTO (ID, DESCRICAO) values (2, 'BOLETO')"_s);
        Executar(u"insert into SYS_USUARIO (ID, NOME) values (%1, 'TECNICO')"_s.arg(FUsuario));
        Evento(1, 1, FUsuario, u"2026-03-02 10:00"_s, QString(250, u'x'));
        Evento(2, 2, FUsuario, u"2026-03-05 15:30"_s, u"Segunda via."_s);
        // Recorded by a user that no longer exists.
        Evento(3, 1, 999999, u"2026-03-04 09:00"_s, u"Sem usuario."_s);
    }

    void Evento(int pId, int pTipo, int pUsuario, const QString &pData, const QString &pDescricao)
    {
        Executar(
            u"insert into SUPORTE_EVENTO (ID, FK_EVENTO, FK_USUARIO, DATA_HORA, CONTATO_NOME, DESCRICAO) "
            "values (%1, %2, %3, '%4', 'CONTATO %1', '%5')"_s.arg(pId)
                .arg(pTipo)
                .arg(pUsuario)
                .arg(pData, pDescricao));
    }

    int FUsuario = 7;
};

TEST_F(RelatorioEventos, TypeUserAndPeriodFilterAndOrphansAndIncompletePeriodsAreLeftOut)
{
    struct TCaso {
        int Evento;
        bool Usuario;
        const char *Inicio;
        const char *Fim;
        QStringList Contatos;
    };
    const TCaso casos[] = {
        { 0, false, nullptr, nullptr, { u"CONTATO 1"_s, u"CONTATO 2"_s } },
        { 1, false, nullptr, nullptr, { u"CONTATO 1"_s } },
        { 0, true, nullptr, nullptr, { u"CONTATO 1"_s, u"CONTATO 2"_s } },
        { 0, false, "2026-03-03", "2026-03-05", { u"CONTATO 2"_s } },
        { 0, false, "2026-03-02", "2026-03-02", { u"CONTATO 1"_s } },
        // Reversed, or only one date: no period.
        { 0, false, "2026-03-05", "2026-03-03", { u"CONTATO 1"_s, u"CONTATO 2"_s } },
        { 0, false, "2026-03-03", nullptr, { u"CONTATO 1"_s, u"CONTATO 2"_s } },
    };
    for (const TCaso &caso : casos) {
        TmDMRel_Eventos modulo;
        modulo.FEvento = caso.Evento;
        modulo.FUsuario = caso.Usuario ? FUsuario : 0;
        modulo.FDataIni = caso.Inicio
            ? Rtl::FromQDate(QDate::fromString(QString::fromLatin1(caso.Inicio), Qt::ISODate))
            : 0;
        modulo.FDataFin
            = caso.Fim ? Rtl::FromQDate(QDate::fromString(QString::fromLatin1(caso.Fim), Qt::ISODate)) : 0;
        modulo.PrepararConsulta();
        QStringList contatos = Linhas(*modulo.Query, { u"CONTATO_NOME"_s });
        contatos.sort();
        EXPECT_EQ(contatos, caso.Contatos) << caso.Evento << " " << (caso.Inicio ? caso.Inicio : "-");
    }
}

TEST_F(RelatorioEventos, TheDescriptionPrintsCutAt200CharactersUnderTheHouseName)
{
    TmDMRel_Eventos modulo;
    modulo.FEvento = 1;
    modulo.PrepararConsulta();
    modulo.Query->Open();
    EXPECT_EQ(modulo.Query->FieldByName(u"LKP_DESCRICAO"_s).AsString(), QString(200, u'x'));
    const auto paginas = Paginas(*modulo.ppRep_EventosSuporte);
    EXPECT_EQ(Textos(*paginas, u"ppDBMemo_Descricao"_s).join(QString()), QString(200, u'x'));
    EXPECT_EQ(Textos(*paginas, u"ppDBText_LKP_EVENTO"_s), QStringList { u"LIGACAO"_s });
    EXPECT_EQ(Textos(*paginas, u"ppDBText_DATA"_s), QStringList { u"02/03/2026"_s });
    EXPECT_EQ(Textos(*paginas, u"ppLbl_Empresa_Fantasia"_s), QStringList { u"NORVIA"_s });
}

class RelatorioCotas : public TListasTeste {
protected:
    void SetUp() override
    {
        TListasTeste::SetUp();
        Hospedagem(kCasa, 1000, 500);
        Hospedagem(kAlfa, 1000, 850);
        Hospedagem(kBeta, 1000, 920);
        // No quota: no share, so never listed, and the report still runs.
        Hospedagem(kGama, 0, 100);
    }

    void Hospedagem(int pCadastro, int pTotal, int pUsado)
    {
        Executar(u"insert into CADASTRO_HOSPEDAGEM (ID, FK_CADASTRO, TOTAL_DISCO_MB, TOTAL_DISCO_USADO_MB) "
                 "values (next value for GEN_CADASTRO_HOSPEDAGEM, %1, %2, %3)"_s.arg(pCadastro)
                     .arg(pTotal)
                     .arg(pUsado));
    }
};

TEST_F(RelatorioCotas, ThresholdIsStrictlyExceededFullestFirstAndAQuotaOfZeroIsLeftOut)
{
    struct TCaso {
        int Cliente;
        int Percentual;
        QStringList Linhas;
    };
    const TCaso casos[] = {
        { 0, 0, { u"BETA|92%"_s, u"ALFA|85%"_s, u"NORVIA|50%"_s } },
        { 0, 85, { u"BETA|92%"_s } },
        { 0, 84, { u"BETA|92%"_s, u"ALFA|85%"_s } },
        { kAlfa, 0, { u"ALFA|85%"_s } },
        { kGama, 0, {} },
    };
    for (const TCaso &caso : casos) {
        TmDMRel_Cotas modulo;
        modulo.FCliente = caso.Cliente;
        modulo.FPercentual = caso.Percentual;
        modulo.Preparar();
        EXPECT_EQ(Linhas(*modulo.Query, { u"LKP_EMPRESA"_s, u"PERCENTUAL_DISCO"_s }), caso.Linhas)
            << caso.Cliente << " " << caso.Percentual;
    }
}

class RelatorioDominios : public TListasTeste {
protected:
    void SetUp() override
    {
        TListasTeste::SetUp();
        FHoje = Rtl::DateOf(Valor(u"select current_timestamp from RDB$DATABASE"_s).AsDateTime());
        Dominio(kBeta, u"beta.com.br"_s, u"current_date + 30"_s);
        Dominio(kAlfa, u"alfa-hoje.com.br"_s, u"current_date"_s);
        Dominio(kAlfa, u"alfa-ontem.com.br"_s, u"current_date - 1"_s);
    }

    void Dominio(int pCadastro, const QString &pDominio, const QString &pExpira)
    {
        Executar(u"insert into CADASTRO_ECOMMERCE (ID, FK_CADASTRO, DOMINIO, DOMINIO_EXPIRA) "
                 "values (next value for GEN_CADASTRO_ECOMMERCE, %1, '%2', %3)"_s.arg(pCadastro)
                     .arg(pDominio, pExpira));
    }

    static QString Data(TDate pData) { return Rtl::FormatDateTime(u"dd/mm/yyyy"_s, pData); }

    TDate FHoje = 0;
};

TEST_F(RelatorioDominios, ExpiredMeansBeforeTodayAndAPeriodNeedsBothDatesInOrder)
{
    struct TCaso {
        int Cliente;
        int Inicio;
        int Fim;
        bool Expirado;
        QStringList Dominios;
        QString Subtitulo;
    };
    const QString periodo = u"Com expiração entre "_s + Data(FHoje) + u" e "_s + Data(FHoje + 40);
    const TCaso casos[] = {
        { 0, -1000, -1000, false, { u"alfa-ontem.com.br"_s, u"alfa-hoje.com.br"_s, u"beta.com.br"_s },
            QString() },
        { 0, -1000, -1000, true, { u"alfa-ontem.com.br"_s }, QString() },
        { 0, 0, 40, false, { u"alfa-hoje.com.br"_s, u"beta.com.br"_s }, periodo },
        { kAlfa, 0, 40, false, { u"alfa-hoje.com.br"_s }, u"Cliente: ALFA COMERCIO LTDA - "_s + periodo },
        { kBeta, -1000, -1000, false, { u"beta.com.br"_s }, u"Cliente: BETA MERCADO LTDA"_s },
        // A reversed period is ignored, in the rows and in the subtitle; expired-only ignores it too.
        { 0, 40, 0, false, { u"alfa-ontem.com.br"_s, u"alfa-hoje.com.br"_s, u"beta.com.br"_s }, QString() },
        { 0, 0, 40, true, { u"alfa-ontem.com.br"_s }, periodo },
    };
    for (const TCaso &caso : casos) {
        TmDMRel_ListaDominio modulo;
        modulo.FCliente = caso.Cliente;
        modulo.FDataIni = caso.Inicio == -1000 ? 0 : FHoje + caso.Inicio;
        modulo.FDataFim = caso.Fim == -1000 ? 0 : FHoje + caso.Fim;
        modulo.FDominioExpirado = caso.Expirado;
        modulo.Preparar();
        EXPECT_EQ(Linhas(*modulo.FQuery, { u"DOMINIO"_s }), caso.Dominios)
            << caso.Cliente << " " << caso.Inicio;
        EXPECT_EQ(modulo.ppLbl_Cad_Sint_SubTitulo->Caption, caso.Subtitulo);
    }
}

TEST_F(RelatorioDominios, EachCustomerPrintsUnderOneGroupHeaderOrderedByName)
{
    TmDMRel_ListaDominio modulo;
    modulo.Preparar();
    modulo.FQuery->Open();
    const auto paginas = Paginas(*modulo.ppRep_ListaDominio);
    EXPECT_EQ(Textos(*paginas, u"ppDBText_LKP_CLIENTE"_s),
        (QStringList { u"ALFA COMERCIO LTDA"_s, u"BETA MERCADO LTDA"_s }));
    EXPECT_EQ(Textos(*paginas, u"ppDBText_DOMINIO_EXPIRA"_s),
        (QStringList { Data(FHoje - 1), Data(FHoje), Data(FHoje + 30) }));
}

} // namespace
