#include "development/requests/TEquipesUsuario.h"

#include "core/TDadosGerais.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsLoader.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNTeclado.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

int UsuarioAtual()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

} // namespace

namespace TEquipesUsuario {

void Carregar(TMultiSelect &pChips)
{
    pChips.Clear();
    TAbsMemDataSet equipes;
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    TAbsLoader::LoadToDtSet(u"select PE.* from PROG_EQUIPE PE inner join PROG_EQUIPE_USUARIO PEU on "
                            "(PE.ID = PEU.FK_EQUIPE) where PEU.FK_USUARIO = :USUARIO"_s,
        &equipes, { Variant(UsuarioAtual()) }, leitura.get());
    for (equipes.First(); !equipes.Eof(); equipes.Next())
        pChips.Add(equipes.FieldByName(u"DESCRICAO"_s).AsString(),
            Variant(equipes.FieldByName(u"ID"_s).AsInteger()));
}

bool Pesquisar(TMultiSelect &pChips)
{
    const int escolhida = TPN_ConsultaEspecifica::Equipe(UsuarioAtual(), QString());
    if (escolhida == 0)
        return false;
    const Variant descricao = TBaseDadosPadrao::BD()->GetLookup(Variant(escolhida), u"PE.ID"_s,
        u"PROG_EQUIPE PE"_s, u"PE.DESCRICAO"_s, u"PE.STATUS = 0"_s, nullptr, false);
    pChips.Add(descricao.IsNullOrEmpty() ? QString() : descricao.AsString(), Variant(escolhida));
    return true;
}

bool AdicionarDigitada(TMultiSelect &pChips, TDigitadaNaoEncontrada pNaoEncontrada)
{
    bool numero = false;
    const int equipe = pChips.EditText().trimmed().toInt(&numero);
    Variant descricao;
    if (numero && equipe > 0)
        descricao = TBaseDadosPadrao::BD()->GetLookup(Variant(equipe), u"PE.ID"_s, u"PROG_EQUIPE PE"_s,
            u"PE.DESCRICAO"_s,
            u"exists (select PEU.ID from PROG_EQUIPE_USUARIO PEU where PEU.FK_EQUIPE = PE.ID and "
            "PEU.FK_USUARIO = %1)"_s.arg(UsuarioAtual()),
            nullptr, false);
    const bool encontrada = !descricao.IsNullOrEmpty();
    if (encontrada)
        pChips.Add(descricao.AsString(), Variant(equipe));
    if (encontrada || pNaoEncontrada == TDigitadaNaoEncontrada::EsvaziarTexto)
        pChips.SetEditText(QString());
    return encontrada;
}

void Ligar(TMultiSelect &pChips, QWidget *pTela, TDigitadaNaoEncontrada pNaoEncontrada)
{
    TMultiSelect *chips = &pChips;
    chips->SetInsereValorRepetido(false);
    chips->OnClickButton
        = [chips, pTela](QObject *) { ExecutarProtegido(pTela, [chips] { Pesquisar(*chips); }); };
    chips->edtOnKeyDown = [chips, pTela, pNaoEncontrada](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key != TPNTeclado::VK_F5 && Key != TPNTeclado::VK_RETURN)
            return;
        const quint16 tecla = Key;
        Key = 0;
        ExecutarProtegido(pTela, [&] {
            if (tecla == TPNTeclado::VK_F5)
                Pesquisar(*chips);
            else
                AdicionarDigitada(*chips, pNaoEncontrada);
        });
    };
    chips->edtOnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
}

} // namespace TEquipesUsuario
