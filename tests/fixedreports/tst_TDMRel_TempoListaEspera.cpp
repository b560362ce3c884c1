// The waiting-list reports on a real database: who the customers that did not answer are, with
// only their latest attempt; the waiting time across midnight; the list once per attendance;
// the period label; and a PDF of each layout.

#include "SuporteRelatorioTeste.h"

#include "data/TAbsQuery.h"
#include "fixedreports/TDMRel_TempoListaEspera.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TestSuporteRel;

namespace {

class ListaEspera : public TSuporteRelTeste {
protected:
    void SetUp() override
    {
        TSuporteRelTeste::SetUp();
        // Waiting, never called back: not one of the customers without contact.
        const int semTentativa = Ticket(kPadaria, 1, kSuporte, u"2026-03-02 08:00"_s);
        Atender(semTentativa, kAna, kUsuAna, kSuporte, u"2026-03-02 08:30"_s, u"2026-03-02 08:31"_s, 1,
            u"Atendido"_s);
        // Waiting after two failed calls.
        FDuasTentativas = Ticket(kMercado, 1, kSuporte, u"2026-03-02 23:50"_s, kUsuAna, 2);
        Atender(FDuasTentativas, kAna, kUsuAna, kSuporte, u"2026-03-03 00:10"_s, u"2026-03-03 00:12"_s, 2,
            u"Primeira tentativa"_s);
        Atender(FDuasTentativas, kBruno, kUsuBruno, kSuporte, u"2026-03-03 10:00"_s, u"2026-03-03 10:01"_s, 2,
            u"Segunda tentativa"_s);
        // Closed without a solution, and a finished one.
        const int semSolucao = Ticket(kPadaria, 4, kSuporte, u"2026-03-04 09:00"_s);
        Atender(semSolucao, kBruno, kUsuBruno, kSuporte, u"2026-03-04 09:10"_s, u"2026-03-04 09:20"_s, 1,
            u"Sem retorno"_s);
        const int finalizado = Ticket(kPadaria, 3, kSuporte, u"2026-03-04 10:00"_s);
        Atender(finalizado, kAna, kUsuAna, kSuporte, u"2026-03-04 10:10"_s, u"2026-03-04 10:20"_s);
    }

    static std::unique_ptr<TDMRel_TempoListaEspera> Modulo(int pInicio = 1, int pFim = 31)
    {
        auto modulo = std::make_unique<TDMRel_TempoListaEspera>();
        modulo->FDataIni = Rtl::FromQDate(QDate(2026, 3, pInicio));
        modulo->FDataFim = Rtl::FromQDate(QDate(2026, 3, pFim));
        return modulo;
    }

    int FDuasTentativas = 0;
};

TEST_F(ListaEspera, CustomersWithoutContactShowOnlyTheirLatestAttempt)
{
    auto modulo = Modulo();
    modulo->MontarSemContatoCliente_ListaEspera();
    EXPECT_EQ(
        Coluna(*modulo->FQuery, u"INTERACAO"_s), (QStringList { u"Sem retorno"_s, u"Segunda tentativa"_s }));
    EXPECT_EQ(Coluna(*modulo->FQuery, u"NOME_SUPORTE"_s), (QStringList { u"BRUNO"_s, u"BRUNO"_s }));
    const QString texto = TextoImpresso(*modulo->ppRep_SemContatoCliente_ListaEspera);
    EXPECT_TRUE(texto.contains(u"Período: 01/03/2026 à 31/03/2026"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Sem Contato com o Cliente – Lista de Espera"_s));

    // The period is the attendance's: the latest attempt falls outside the 4th alone.
    auto dia = Modulo(4, 4);
    dia->MontarSemContatoCliente_ListaEspera();
    EXPECT_EQ(Coluna(*dia->FQuery, u"INTERACAO"_s), QStringList { u"Sem retorno"_s });
    auto recepcao = Modulo();
    recepcao->FSuporte = kUsuAna;
    recepcao->MontarSemContatoCliente_ListaEspera();
    EXPECT_TRUE(Coluna(*recepcao->FQuery, u"INTERACAO"_s).isEmpty());
}

TEST_F(ListaEspera, TheWaitIsMeasuredFromTheFullDateAndTime)
{
    auto modulo = Modulo();
    modulo->MontarAnalitico();
    const auto paginas = Paginas(*modulo->ppRep_AtendimentoAnalitico);
    // Ordered by department, grade and user: Ana's grade 1, then Ana's and Bruno's grade 2.
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"lbl_TempoEspera"_s),
        (QStringList { u"00:30:00"_s, u"00:20:00"_s, u"10:10:00"_s }));
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_TEMPOATENDIMENTO"_s),
        (QStringList { u"1Min"_s, u"2Min"_s, u"1Min"_s }));
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_GRAU"_s), (QStringList { u"Grau 1"_s, u"Grau 2"_s }));

    const auto momento = [](const QString &pTexto) {
        return Rtl::FromQDateTime(QDateTime::fromString(pTexto, u"yyyy-MM-dd hh:mm:ss"_s));
    };
    struct TCaso {
        QString Lista;
        QString Atendimento;
        QString Espera;
    };
    for (const TCaso &caso : { TCaso { u"2026-03-02 23:50:00"_s, u"2026-03-03 00:10:00"_s, u"00:20:00"_s },
             TCaso { u"2026-03-02 08:00:00"_s, u"2026-03-03 09:30:15"_s, u"25:30:15"_s },
             TCaso { u"2026-03-02 08:00:00"_s, u"2026-03-02 07:59:00"_s, u"-00:01:00"_s } })
        EXPECT_EQ(TDMRel_TempoListaEspera::TempoEspera(momento(caso.Lista), momento(caso.Atendimento)),
            caso.Espera);
    EXPECT_EQ(TDMRel_TempoListaEspera::GetGrau(0), u"Administrador"_s);
    EXPECT_EQ(TDMRel_TempoListaEspera::GetGrau(6), u"Grau 6"_s);
}

TEST_F(ListaEspera, TheListNamesWaitingTicketsOncePerAttendance)
{
    auto modulo = Modulo();
    modulo->MontarListaEspera();
    const auto paginas = Paginas(*modulo->ppRep_ListaEspera);
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBText_RAZAO_SOCIAL"_s),
        (QStringList { u"PADARIA PAO BOM"_s, u"MERCADO BOA COMPRA"_s, u"MERCADO BOA COMPRA"_s }));
    EXPECT_EQ(paginas->Page(0)->TextsOf(u"ppDBCalc_Clientes"_s), QStringList { u"3"_s });
    EXPECT_TRUE(paginas->Page(0)->Text().contains(u"Clientes na lista de Espera:"_s));
    // An incomplete period stays 0 to 0: nothing.
    auto vazio = std::make_unique<TDMRel_TempoListaEspera>();
    vazio->MontarListaEspera();
    EXPECT_TRUE(Coluna(*vazio->FQuery, u"ID"_s).isEmpty());
}

TEST_F(ListaEspera, EachLayoutWritesAPdf)
{
    auto *semContato = Modulo().release();
    semContato->MontarSemContatoCliente_ListaEspera();
    EXPECT_TRUE(TextoPdf(semContato, *semContato->ppRep_SemContatoCliente_ListaEspera, u"Sem contato"_s)
                    .contains(u"Segunda tentativa"_s));
    auto *analitico = Modulo().release();
    analitico->MontarAnalitico();
    EXPECT_TRUE(
        TextoPdf(analitico, *analitico->ppRep_AtendimentoAnalitico, u"Analitico"_s).contains(u"00:20:00"_s));
    auto *lista = Modulo().release();
    lista->MontarListaEspera();
    EXPECT_TRUE(TextoPdf(lista, *lista->ppRep_ListaEspera, u"Lista"_s).contains(u"MERCADO BOA COMPRA"_s));
}

} // namespace
