// The follow-up lists on a real database: the derived state and its filter, who sees which
// follow-ups, the order by financial state, customer status and derived state, the home
// card's first ten unfinished ones, and the contacts with the tickets they opened.

#include "AcompanhamentoTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "support/followup/TCns_Acompanhamento.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

class ListaAcompanhamento : public TAcompanhamentoTeste {
protected:
    void SetUp() override
    {
        TAcompanhamentoTeste::SetUp();
        FConsulta.reset(TBasePesquisa::Create<TCns_Acompanhamento>(nullptr));
        FItens.reset(TBasePesquisa::Create<TCns_AcompanhamentoItem>(nullptr));
    }
    void TearDown() override
    {
        FConsulta.reset();
        FItens.reset();
        TAcompanhamentoTeste::TearDown();
    }

    // One column of every listed row, in the list's order.
    template <class TConsulta>
    QStringList Coluna(TConsulta &pConsulta, const char *pCampo, bool pTexto = false)
    {
        QStringList valores;
        TDataSet &lista = *pConsulta.DtSet();
        for (lista.First(); !lista.Eof(); lista.Next()) {
            const TField &campo = lista.FieldByName(QString::fromLatin1(pCampo));
            valores << (pTexto ? campo.DisplayText() : campo.IsNull() ? u"-"_s : campo.AsString());
        }
        return valores;
    }
    QStringList Ids()
    {
        FConsulta->Abrir();
        QStringList ids = Coluna(*FConsulta, "ID");
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static QString Lista(std::initializer_list<int> pIds)
    {
        QStringList ids;
        for (int id : pIds)
            ids << QString::number(id);
        std::sort(ids.begin(), ids.end());
        return ids.join(u',');
    }

    std::unique_ptr<TCns_Acompanhamento> FConsulta;
    std::unique_ptr<TCns_AcompanhamentoItem> FItens;
};

TEST_F(ListaAcompanhamento, TheDerivedStateAndItsFilter)
{
    struct TCaso {
        int Status;
        std::optional<int> Dias;
        const char *Virtual;
    };
    const TCaso casos[] = {
        { 0, 0, "0" },
        { 0, -3, "0" },
        { 0, 1, "2" },
        { 0, std::nullopt, "2" },
        { 1, -3, "1" },
        { 2, -3, "3" },
        { 5, 0, "-" },
    };
    QMap<QString, QString> esperado;
    for (const TCaso &caso : casos)
        esperado.insert(
            QString::number(Acompanhamento(caso.Status, caso.Dias)), QString::fromLatin1(caso.Virtual));
    FConsulta->Abrir();
    const QStringList ids = Coluna(*FConsulta, "ID");
    const QStringList estados = Coluna(*FConsulta, "STATUS_VIRTUAL");
    ASSERT_EQ(ids.size(), int(std::size(casos)));
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(estados[i], esperado.value(ids[i])) << ids[i].toStdString();

    // A waiting follow-up without a date shows as waiting but neither filter lists it.
    const std::pair<int, QString> filtros[] = {
        { 0, Lista({ 21, 22 }) },
        { 1, Lista({ 25 }) },
        { 2, Lista({ 23 }) },
        { 3, Lista({ 26 }) },
        { TCns_Acompanhamento::kTodos, Lista({ 21, 22, 23, 24, 25, 26, 27 }) },
    };
    for (const auto &[status, lista] : filtros) {
        FConsulta->Status = status;
        EXPECT_EQ(Ids().join(u','), lista) << status;
    }
    EXPECT_EQ(Ids().size(), 7) << "the filters are one-shot";
}

TEST_F(ListaAcompanhamento, TheFiltersOfTheSearchTab)
{
    const int ana = Acompanhamento(0, 5, kUsuario, 500, u"TREINAMENTO DO CAIXA"_s);
    const int bruno = Acompanhamento(1, 2, kUsuario, 503, u"MIGRACAO"_s);
    Executar(u"update ACOMPANHAMENTO set FK_VENDEDOR = 600 where ID = %1"_s.arg(ana));
    Executar(
        u"update ACOMPANHAMENTO set DATA_INI = current_date + 1, DATA_FIM = current_date + 5 where ID = %1"_s
            .arg(bruno));
    const std::pair<std::function<void()>, QString> casos[] = {
        { [&] { FConsulta->ID = bruno; }, Lista({ bruno }) },
        { [&] { FConsulta->Cliente = 500; }, Lista({ ana }) },
        { [&] { FConsulta->Vendedor = kVendedor; }, Lista({ ana }) },
        { [&] { FConsulta->Assunto = u"CAIXA"_s; }, Lista({ ana }) },
        { [&] { FConsulta->Assunto = u"O'CAIXA"_s; }, QString() },
        { [&] { FConsulta->DataIni = std::floor(TBaseDadosPadrao::BD()->GetDateTime()); }, Lista({ bruno }) },
        { [&] { FConsulta->DataTermino = std::floor(TBaseDadosPadrao::BD()->GetDateTime()) + 5; },
            Lista({ bruno }) },
        { [&] { FConsulta->ProxContato = std::floor(TBaseDadosPadrao::BD()->GetDateTime()) + 5; },
            Lista({ ana }) },
    };
    for (const auto &[filtrar, esperado] : casos) {
        filtrar();
        EXPECT_EQ(Ids().join(u','), esperado);
    }
}

TEST_F(ListaAcompanhamento, WhoSeesWhichFollowUps)
{
    // Bruno administers support department 6 (Ana 101 grade 3, Carla 103 grade 2); Eva and Fabio
    // are of department 5.
    const int daAna = Acompanhamento(0, 1, kAna);
    const int daCarla = Acompanhamento(0, 1, kCarla);
    const int daEva = Acompanhamento(0, 1, kEva);
    const int daEvaComAna = Acompanhamento(0, 1, kEva);
    Responsavel(daEvaComAna, kAna);
    const int doDiego = Acompanhamento(0, 1, kDiego);
    const int daEvaComDiego = Acompanhamento(0, 1, kEva);
    Responsavel(daEvaComDiego, kDiego);
    const int doAdmin = Acompanhamento(0, 1, kUsuario);

    struct TCaso {
        int Usuario;
        TUsuarioTipo Tipo;
        QString Esperado;
    };
    const TCaso casos[] = {
        { kUsuario, TUsuarioTipo::UsTp_Administrador,
            Lista({ daAna, daCarla, daEva, daEvaComAna, doDiego, daEvaComDiego, doAdmin }) },
        { kBruno, TUsuarioTipo::UsTp_Usuario, Lista({ daAna, daCarla, daEvaComAna }) },
        { kAna, TUsuarioTipo::UsTp_Usuario, Lista({ daAna, daEvaComAna }) },
        { kEva, TUsuarioTipo::UsTp_Usuario, Lista({ daEva, daEvaComAna, daEvaComDiego }) },
        { kDiego, TUsuarioTipo::UsTp_Usuario, Lista({ doDiego, daEvaComDiego }) },
    };
    for (const TCaso &caso : casos) {
        Logar(caso.Usuario, caso.Tipo);
        EXPECT_EQ(Ids().join(u','), caso.Esperado) << caso.Usuario;
    }
}

// Fabio belongs to departments 5 and 6: his follow-up is listed once, also to the administrator
// of one of them.
TEST_F(ListaAcompanhamento, ACreatorInSeveralDepartmentsListsEachFollowUpOnce)
{
    Executar(u"insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) values "
             "(70, 6, 105, 2)"_s);
    const int doFabio = Acompanhamento(0, 1, kFabio);
    for (const auto &[usuario, tipo] : { std::pair { kUsuario, TUsuarioTipo::UsTp_Administrador },
             std::pair { kBruno, TUsuarioTipo::UsTp_Usuario } }) {
        Logar(usuario, tipo);
        EXPECT_EQ(Ids().join(u','), Lista({ doFabio })) << usuario;
    }
}

TEST_F(ListaAcompanhamento, NormalCustomersFirstThenByCustomerStatusThenByState)
{
    Executar(
        u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (504, 'SEM STATUS', 'S', 0)"_s);
    Executar(u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values (2, 503, "
             "'2026-01-01 10:00:00', 0)"_s);
    Executar(u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values (3, 503, "
             "'2026-01-02 10:00:00', 1)"_s);
    const int negativado = Acompanhamento(0, 0, kUsuario, kNegativado);
    const int inativo = Acompanhamento(0, 0, kUsuario, kInativo);
    const int finalizado = Acompanhamento(2, 0, kUsuario, 500);
    const int hoje = Acompanhamento(0, 0, kUsuario, 500);
    const int reativado = Acompanhamento(1, 0, kUsuario, 503);
    const int indefinido = Acompanhamento(2, 0, kUsuario, 504);
    FConsulta->Abrir();
    EXPECT_EQ(Coluna(*FConsulta, "ID").join(u','),
        QStringList({ QString::number(indefinido), QString::number(hoje), QString::number(reativado),
                        QString::number(finalizado), QString::number(inativo), QString::number(negativado) })
            .join(u','));
    EXPECT_EQ(Coluna(*FConsulta, "STATUS_FINANCEIRO", true).join(u','),
        u"Normal,Normal,Normal,Normal,Normal,Negativado"_s);
    EXPECT_EQ(Coluna(*FConsulta, "STATUS_CLIENTE", true).join(u','),
        u"Indefinido,Ativo,Ativo,Ativo,Inativo,Ativo"_s);
    EXPECT_EQ(Coluna(*FConsulta, "STATUS", true).join(u','),
        u"Finalizado,Aguardando,Em Acompanhamento,Finalizado,Aguardando,Aguardando"_s);
    EXPECT_EQ(Coluna(*FConsulta, "FREQUENCIA", true).value(0), u"Semanal"_s);
    EXPECT_EQ(Coluna(*FConsulta, "FLAG_IMPACTO", true).value(0), u"Satisfeito"_s);
}

TEST_F(ListaAcompanhamento, TheHomeCardTakesTheFirstTenUnfinished)
{
    for (int i = 0; i < 8; ++i)
        Acompanhamento(2, 0);
    for (int i = 0; i < 12; ++i)
        Acompanhamento(i % 2, i);
    FConsulta->First = 10;
    FConsulta->NoFinalizado = true;
    FConsulta->Abrir();
    const QStringList estados = Coluna(*FConsulta, "STATUS");
    EXPECT_EQ(estados.size(), 10);
    EXPECT_FALSE(estados.contains(u"2"_s));
    const QStringList virtuais = Coluna(*FConsulta, "STATUS_VIRTUAL");
    EXPECT_TRUE(std::is_sorted(virtuais.begin(), virtuais.end()));
}

TEST_F(ListaAcompanhamento, ContactsWithTheirTicketsNewestFirst)
{
    const int acompanhamento = Acompanhamento(1, 0);
    const int semTicket = Contato(acompanhamento);
    const int ticket = Gravado(3, kAna);
    QStringList tags;
    for (int i = 0; i < 30; ++i) {
        Executar(
            u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (%1, 'ETIQUETA NUMERO %1', 0)"_s.arg(
                100 + i));
        tags << QString::number(100 + i);
    }
    Executar(u"update NEW_SUPORTE set ASSUNTO = 'NOTA REJEITADA', FK_CADASTRO_DEPARTAMENTO = 10, GRAU = 0, "
             "TAG = '%1|' where ID = %2"_s.arg(tags.join(u'|'))
                 .arg(ticket));
    for (int tecnico : { 101, 103 })
        Executar(u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO) values "
                 "(gen_id(GEN_NEW_SUPORTE_ATENDIMENTO, 1), %1, %2)"_s.arg(ticket)
                     .arg(tecnico));
    const int comTicket = Contato(acompanhamento, ticket);
    Contato(Acompanhamento(0, 0));

    FItens->AcompanhamentoID = acompanhamento;
    FItens->Abrir();
    EXPECT_EQ(Coluna(*FItens, "ID").join(u','), u"%1,%2"_s.arg(comTicket).arg(semTicket)) << "newest first";
    EXPECT_EQ(Coluna(*FItens, "ASSUNTO").join(u','), u"NOTA REJEITADA,-"_s);
    EXPECT_EQ(Coluna(*FItens, "STATUS", true).join(u','), u"Finalizado,"_s);
    EXPECT_EQ(Coluna(*FItens, "GRAU", true).join(u','), u"Administrador,"_s);
    EXPECT_EQ(Coluna(*FItens, "DEPARTAMENTO").join(u','), u"SUPORTE,-"_s);
    EXPECT_EQ(Coluna(*FItens, "ULTIMO_USUARIO").join(u','), u"CARLA,-"_s)
        << "the latest attendance's technician";
    const QString lista = Coluna(*FItens, "TAG").value(0);
    EXPECT_EQ(lista.size(), 200);
    EXPECT_TRUE(lista.startsWith(u"ETIQUETA NUMERO "_s)) << lista.toStdString();

    FItens->Abrir();
    EXPECT_EQ(Coluna(*FItens, "ID").size(), 3) << "without a follow-up: every contact";
}

} // namespace
