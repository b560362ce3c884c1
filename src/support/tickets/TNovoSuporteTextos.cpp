#include "support/tickets/TNovoSuporteTextos.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "support/setup/TTextosSuporte.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace TNovoSuporteTextos {

namespace {

// How a column stores its value: an ordinal into its texts, or "S"/"N" for "Sim"/"Não".
enum class TArmazenamento : quint8 { Ordinal, SimNao };

struct TColuna {
    TArmazenamento Armazenamento;
    const QStringList *Textos;
};

const QStringList kFranquia { u"Não"_s, u"Franqueador"_s, u"Franqueado"_s };
const QStringList kAtendimento { u"Normal"_s, u"Preferencial"_s };
const QStringList kTipoSistema { u"Genérico"_s, u"Específico"_s };

const QHash<QString, TColuna> &Colunas()
{
    static const QHash<QString, TColuna> colunas {
        { u"STATUS"_s, { TArmazenamento::Ordinal, &Status() } },
        { u"TIPO_SUPORTE"_s, { TArmazenamento::Ordinal, &Tipos() } },
        { u"GRAU"_s, { TArmazenamento::Ordinal, &TTextosSuporte::Graus() } },
        { u"CONTATADO_POR"_s, { TArmazenamento::Ordinal, &Contatos() } },
        { u"CHK_REPLICACAO"_s, { TArmazenamento::SimNao, &TTextosSuporte::SimNao() } },
        { u"REPLICACAO_FRANQUIA"_s, { TArmazenamento::Ordinal, &kFranquia } },
        { u"LKP_TIPO_ATENDIMENTO"_s, { TArmazenamento::Ordinal, &kAtendimento } },
        { u"LKP_TIPO_SISTEMA"_s, { TArmazenamento::Ordinal, &kTipoSistema } },
    };
    return colunas;
}

const TColuna *Coluna(const TField &pCampo)
{
    const auto encontrada = Colunas().constFind(pCampo.FieldName().toUpper());
    return encontrada == Colunas().constEnd() ? nullptr : &*encontrada;
}

} // namespace

const QStringList &Status()
{
    static const QStringList textos { u"Em Atendimento"_s, u"Em Espera"_s, u"Atendimento Pausado"_s,
        u"Finalizado"_s, u"Sem Solução"_s };
    return textos;
}

const QStringList &Tipos()
{
    static const QStringList textos { u"Suporte"_s, u"Suporte Externo"_s, u"Suporte Interno"_s,
        u"Tarefa Suporte"_s, u"Suporte Externo Manual"_s };
    return textos;
}

const QStringList &Contatos()
{
    static const QStringList textos { u"Telefone"_s, u"WhatsApp"_s, u"Skype"_s, u"Email"_s, u"Interno"_s };
    return textos;
}

bool Texto(const TField &pCampo, QString &pTexto)
{
    const TColuna *coluna = Coluna(pCampo);
    if (!coluna)
        return false;
    pTexto.clear();
    if (pCampo.IsNull())
        return true;
    if (coluna->Armazenamento == TArmazenamento::SimNao) {
        const QString valor = pCampo.AsString();
        if (valor == u"S"_s || valor == u"N"_s)
            pTexto = coluna->Textos->at(valor == u"S"_s ? 0 : 1);
        return true;
    }
    pTexto = coluna->Textos->value(pCampo.AsInteger());
    return true;
}

bool Codigo(TField &pCampo, const QString &pTexto)
{
    const TColuna *coluna = Coluna(pCampo);
    if (!coluna)
        return false;
    if (pTexto.isEmpty()) {
        pCampo.Clear();
        return true;
    }
    const qsizetype posicao = coluna->Textos->indexOf(pTexto);
    if (coluna->Armazenamento == TArmazenamento::SimNao) {
        if (posicao >= 0)
            pCampo.SetAsString(posicao == 0 ? u"S"_s : u"N"_s);
    } else {
        pCampo.SetAsInteger(int(posicao));
    }
    return true;
}

void Ligar(TDataSet &pDataSet)
{
    for (auto coluna = Colunas().cbegin(); coluna != Colunas().cend(); ++coluna) {
        TField *campo = pDataSet.FindField(coluna.key());
        if (!campo)
            continue;
        campo->OnGetText = [](TField *Sender, QString &pText, bool) { Texto(*Sender, pText); };
        campo->OnSetText = [](TField *Sender, const QString &pText) { Codigo(*Sender, pText); };
    }
}

} // namespace TNovoSuporteTextos
