#include "support/tickets/TNovoSuporteTextos.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "support/setup/TTextosSuporte.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace TNovoSuporteTextos {

namespace {

// Every coded column of a ticket clears on an empty text; a text outside its list stores -1,
// except on the flag, which keeps its value.
constexpr TTextosCampo::TRegras kOrdinal { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .Desconhecido = TTextosCampo::TDesconhecido::GuardaMenosUm };
constexpr TTextosCampo::TRegras kSimNao { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .Armazenamento = TTextosCampo::TArmazenamento::SimNao };

struct TColuna {
    TTextosCampo::TRegras Regras;
    const QStringList *Textos;
};

const QStringList kFranquia { u"Não"_s, u"Franqueador"_s, u"Franqueado"_s };
const QStringList kAtendimento { u"Normal"_s, u"Preferencial"_s };
const QStringList kTipoSistema { u"Genérico"_s, u"Específico"_s };

const QHash<QString, TColuna> &Colunas()
{
    static const QHash<QString, TColuna> colunas {
        { u"STATUS"_s, { kOrdinal, &Status() } },
        { u"TIPO_SUPORTE"_s, { kOrdinal, &Tipos() } },
        { u"GRAU"_s, { kOrdinal, &TTextosSuporte::Graus() } },
        { u"CONTATADO_POR"_s, { kOrdinal, &Contatos() } },
        { u"CHK_REPLICACAO"_s, { kSimNao, &TTextosSuporte::SimNao() } },
        { u"REPLICACAO_FRANQUIA"_s, { kOrdinal, &kFranquia } },
        { u"LKP_TIPO_ATENDIMENTO"_s, { kOrdinal, &kAtendimento } },
        { u"LKP_TIPO_SISTEMA"_s, { kOrdinal, &kTipoSistema } },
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
    if (coluna)
        pTexto = TTextosCampo::Texto(*coluna->Textos, pCampo, coluna->Regras);
    return coluna != nullptr;
}

bool Codigo(TField &pCampo, const QString &pTexto)
{
    const TColuna *coluna = Coluna(pCampo);
    if (coluna)
        TTextosCampo::Guardar(*coluna->Textos, pCampo, pTexto, coluna->Regras);
    return coluna != nullptr;
}

void Ligar(TDataSet &pDataSet)
{
    for (auto coluna = Colunas().cbegin(); coluna != Colunas().cend(); ++coluna) {
        TField *campo = pDataSet.FindField(coluna.key());
        if (!campo)
            continue;
        TTextosCampo::Ligar(*campo, *coluna->Textos, coluna->Regras);
    }
}

} // namespace TNovoSuporteTextos
